// The simulator builds and frees millions of small objects a simulated year (pieces, bursts,
// state answers); mimalloc serves them in a fraction of the C library's instructions. The game's
// rules never see an address, so a seed plays the same with either allocator.
#include <mimalloc-new-delete.h>
