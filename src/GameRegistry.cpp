// Registers every game script class with the runtime's class registry.
