// saving subsystem
