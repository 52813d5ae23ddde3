// The program's file-version stamp (the role of a version resource): include once, in the program's main.cpp.
// The bytes are "\x01VAMORU-FILE-VERSION:" + version + NUL; os::GetFileVersion finds them in the file on disk.
#pragma once

#ifndef VAMORU_STAMP_VERSION
#error "VAMORU_STAMP_VERSION must be set by the build (it comes with platform_os)"
#endif

// volatile and used: neither the compiler nor the linker may drop a string nothing reads.
[[gnu::used]] static const volatile char vamoruFileVersionStamp[] =
    "\x01" "VAMORU-FILE-VERSION:" VAMORU_STAMP_VERSION;
