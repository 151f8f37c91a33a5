// standup subsystem
