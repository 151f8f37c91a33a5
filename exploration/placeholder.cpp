// exploration subsystem
