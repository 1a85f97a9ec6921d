#pragma once

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)

/// Opens a block that runs before main, for a .cpp file to register its hooks. It must not read assets.
#define ON_STARTUP ENGINE_ON_STARTUP(ENGINE_JOIN(Startup, __COUNTER__))
#define ENGINE_ON_STARTUP(name)                                                  \
    static void name();                                                          \
    [[maybe_unused]] static const bool ENGINE_JOIN(name, Done) = (name(), true); \
    static void name()
