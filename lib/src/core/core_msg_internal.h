#pragma once
// Shared between the message sources: node-name lookups for dumps.
#include <cstdint>
#include <string>

// The names of two node or socket ids, looked up under one hold of the
// node-name lock; each found flag says whether the id has a name.
void msgnode_names_lookup(uint32_t a, std::string& name_a, bool& found_a, uint32_t b, std::string& name_b,
                          bool& found_b);
