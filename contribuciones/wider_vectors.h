// HERD_WIDER_VECTORS before a function of long loops over independent
// elements: where the processor has the wider vector instructions, a clone
// of it that uses them is chosen when the program loads (ELF systems with
// GCC or Clang). Each element then gets the same multiplications and
// additions, one by one, as without them (no fused multiply-add: the
// project's flags keep them apart), so the results have the same bits.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define HERD_WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef HERD_WIDER_VECTORS
#define HERD_WIDER_VECTORS
#endif
