// conversation subsystem
