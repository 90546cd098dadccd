#pragma once
// Services that the core context starts and stops but that are not built yet:
// their records are empty and their hooks do nothing. Each service replaces its
// part of this file (record and hooks) with its own header when it lands.
struct tls_t;

