#pragma once
// Which sanitizer the build runs under, the same with gcc and clang: gcc says
// so with __SANITIZE_ADDRESS__ / __SANITIZE_THREAD__, clang only through
// __has_feature. OB_ADDRESS_SANITIZER and OB_THREAD_SANITIZER are 1 or 0.
#if defined(__SANITIZE_ADDRESS__)
#define OB_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OB_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef OB_ADDRESS_SANITIZER
#define OB_ADDRESS_SANITIZER 0
#endif

#if defined(__SANITIZE_THREAD__)
#define OB_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define OB_THREAD_SANITIZER 1
#endif
#endif
#ifndef OB_THREAD_SANITIZER
#define OB_THREAD_SANITIZER 0
#endif
