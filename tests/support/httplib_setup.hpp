#pragma once
// Includes cpp-httplib as Debian builds its shared library: with OpenSSL support, which changes the
// layout of its request record, so every user must agree on it. Include this, never <httplib.h> itself,
// and only from .cpp files: the header is heavy.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
