// placeholder so the core library has a source until the windows arrive
