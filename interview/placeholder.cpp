// interview subsystem
