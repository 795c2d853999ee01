# Sourced by run.sh and test.sh: sets $jobs, the number of parallel jobs, from the JOBS
# environment variable (a small machine can run out of memory with one job per core), else the
# number of cores.
if [ -n "${JOBS:-}" ]; then
  if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of at least 1, not \"$JOBS\"" >&2
    exit 2
  fi
  jobs=$JOBS
else
  jobs=$(nproc)
fi
