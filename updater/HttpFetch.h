// The updater's HTTP transport: plain GETs with progress, on the platform's HTTP client.
#pragma once

#include "updater/Upgrader.h"

// A Fetch on net::HttpClient; errors reach the caller as net::HttpError.
Fetch HttpFetch();
