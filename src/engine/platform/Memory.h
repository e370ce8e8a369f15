#pragma once
// The process's heap.
namespace engine {

class Memory {
public:
    /// Hands freed heap memory back to the system.
    static void ReturnFreed();
};

}  // namespace engine
