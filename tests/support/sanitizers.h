#pragma once

// True in a build under AddressSanitizer, whose allocator ends the program
// on a request it cannot meet instead of throwing, and keeps freed memory
// in quarantine.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif
