#pragma once
// Services that the core context starts and stops but that are not built yet:
// their records are empty and their hooks do nothing. Each service replaces its
// part of this file (record and hooks) with its own header when it lands.
struct tls_t;

// Message system: process record and per-thread record.
struct msgcontext_t {};
struct msgtls_t {};
void msg_context_init();
void msg_context_shutdown();
void msg_tls_init(tls_t& obj);
void msg_tls_shutdown(tls_t& obj);

// Shared-resource cache.
struct resourcecontext_t {};
void resource_context_init();
void resource_context_shutdown();
