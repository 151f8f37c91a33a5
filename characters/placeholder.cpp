// characters subsystem
