/*
 * Applies a macro to each item of an argument list while preprocessing. LUMORA_FOR_EACH has
 * LUMORA_FE_PICK count the items, which yields the name of the LUMORA_FE_n macro for that count,
 * and that macro peels off one item and passes the rest to the next lower one until LUMORA_FE_1
 * ends the chain. M cannot use LUMORA_FOR_EACH itself, since a macro is not expanded again inside
 * its own expansion.
 */
#pragma once

// LUMORA_FOR_EACH(M, ctx, a, b, c) expands to M(ctx, a) M(ctx, b) M(ctx, c); up to 40 items.

#define LUMORA_FE_1(M, c, a) M(c, a)
// Nothing is put between the expansions, so M must bring any comma or semicolon it needs. The
// context `c` is handed on unchanged at every step, and the items keep their order.
#define LUMORA_FE_2(M, c, a, ...) M(c, a) LUMORA_FE_1(M, c, __VA_ARGS__)
#define LUMORA_FE_3(M, c, a, ...) M(c, a) LUMORA_FE_2(M, c, __VA_ARGS__)
#define LUMORA_FE_4(M, c, a, ...) M(c, a) LUMORA_FE_3(M, c, __VA_ARGS__)
#define LUMORA_FE_5(M, c, a, ...) M(c, a) LUMORA_FE_4(M, c, __VA_ARGS__)
#define LUMORA_FE_6(M, c, a, ...) M(c, a) LUMORA_FE_5(M, c, __VA_ARGS__)
#define LUMORA_FE_7(M, c, a, ...) M(c, a) LUMORA_FE_6(M, c, __VA_ARGS__)
#define LUMORA_FE_8(M, c, a, ...) M(c, a) LUMORA_FE_7(M, c, __VA_ARGS__)
#define LUMORA_FE_9(M, c, a, ...) M(c, a) LUMORA_FE_8(M, c, __VA_ARGS__)
#define LUMORA_FE_10(M, c, a, ...) M(c, a) LUMORA_FE_9(M, c, __VA_ARGS__)
#define LUMORA_FE_11(M, c, a, ...) M(c, a) LUMORA_FE_10(M, c, __VA_ARGS__)
#define LUMORA_FE_12(M, c, a, ...) M(c, a) LUMORA_FE_11(M, c, __VA_ARGS__)
#define LUMORA_FE_13(M, c, a, ...) M(c, a) LUMORA_FE_12(M, c, __VA_ARGS__)
#define LUMORA_FE_14(M, c, a, ...) M(c, a) LUMORA_FE_13(M, c, __VA_ARGS__)
#define LUMORA_FE_15(M, c, a, ...) M(c, a) LUMORA_FE_14(M, c, __VA_ARGS__)
#define LUMORA_FE_16(M, c, a, ...) M(c, a) LUMORA_FE_15(M, c, __VA_ARGS__)
#define LUMORA_FE_17(M, c, a, ...) M(c, a) LUMORA_FE_16(M, c, __VA_ARGS__)
#define LUMORA_FE_18(M, c, a, ...) M(c, a) LUMORA_FE_17(M, c, __VA_ARGS__)
#define LUMORA_FE_19(M, c, a, ...) M(c, a) LUMORA_FE_18(M, c, __VA_ARGS__)
#define LUMORA_FE_20(M, c, a, ...) M(c, a) LUMORA_FE_19(M, c, __VA_ARGS__)
#define LUMORA_FE_21(M, c, a, ...) M(c, a) LUMORA_FE_20(M, c, __VA_ARGS__)
#define LUMORA_FE_22(M, c, a, ...) M(c, a) LUMORA_FE_21(M, c, __VA_ARGS__)
#define LUMORA_FE_23(M, c, a, ...) M(c, a) LUMORA_FE_22(M, c, __VA_ARGS__)
#define LUMORA_FE_24(M, c, a, ...) M(c, a) LUMORA_FE_23(M, c, __VA_ARGS__)
#define LUMORA_FE_25(M, c, a, ...) M(c, a) LUMORA_FE_24(M, c, __VA_ARGS__)
#define LUMORA_FE_26(M, c, a, ...) M(c, a) LUMORA_FE_25(M, c, __VA_ARGS__)
#define LUMORA_FE_27(M, c, a, ...) M(c, a) LUMORA_FE_26(M, c, __VA_ARGS__)
#define LUMORA_FE_28(M, c, a, ...) M(c, a) LUMORA_FE_27(M, c, __VA_ARGS__)
#define LUMORA_FE_29(M, c, a, ...) M(c, a) LUMORA_FE_28(M, c, __VA_ARGS__)
#define LUMORA_FE_30(M, c, a, ...) M(c, a) LUMORA_FE_29(M, c, __VA_ARGS__)
#define LUMORA_FE_31(M, c, a, ...) M(c, a) LUMORA_FE_30(M, c, __VA_ARGS__)
#define LUMORA_FE_32(M, c, a, ...) M(c, a) LUMORA_FE_31(M, c, __VA_ARGS__)
#define LUMORA_FE_33(M, c, a, ...) M(c, a) LUMORA_FE_32(M, c, __VA_ARGS__)
#define LUMORA_FE_34(M, c, a, ...) M(c, a) LUMORA_FE_33(M, c, __VA_ARGS__)
#define LUMORA_FE_35(M, c, a, ...) M(c, a) LUMORA_FE_34(M, c, __VA_ARGS__)
#define LUMORA_FE_36(M, c, a, ...) M(c, a) LUMORA_FE_35(M, c, __VA_ARGS__)
#define LUMORA_FE_37(M, c, a, ...) M(c, a) LUMORA_FE_36(M, c, __VA_ARGS__)
#define LUMORA_FE_38(M, c, a, ...) M(c, a) LUMORA_FE_37(M, c, __VA_ARGS__)
#define LUMORA_FE_39(M, c, a, ...) M(c, a) LUMORA_FE_38(M, c, __VA_ARGS__)
// The top of the chain. A higher limit needs more of these steps, as many more placeholders in
// LUMORA_FE_PICK and the matching numbers at the front of the list in LUMORA_FOR_EACH, all in step
// with each other.
#define LUMORA_FE_40(M, c, a, ...) M(c, a) LUMORA_FE_39(M, c, __VA_ARGS__)
// Yields the name built from whatever lands in the 41st place, N. The items push the descending
// numbers to the right: with a, b, c in the first three places, 40 down to 4 fill the other 37 and
// N is 3. With 41 items, N would be the last item itself and no such macro would exist.
#define LUMORA_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                       _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                       N, ...)                                                                                         \
    LUMORA_FE_##N
// Items are split at top-level commas, so one that contains a comma, such as a template argument
// list, needs parentheses around it. An empty list still counts as one empty item and expands to
// M(c, ).
#define LUMORA_FOR_EACH(M, c, ...)                                                                                  \
    LUMORA_FE_PICK(__VA_ARGS__, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, \
                   19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)                               \
    (M, c, __VA_ARGS__)
