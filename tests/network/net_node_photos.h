#pragma once
// Photo commands of net_node, for the transfer tests and the transfer
// benchmark (one command per stdin line):
//   options <download folder> <chunk bytes> <node timeout s>
//   photo <uuid> <file> <computed name> <image|media>
//                 a photo saved here (its hash and size from the file),
//                 announced to the peers
//   hang <n>      after serving n chunks the process stops answering (it stays
//                 alive until it is killed)
//   watch <uuid>  asks for the photo once it is known here; prints
//                 "SAVED <uuid> <file>" once it is saved here
//   rate <uuid> <n>  rates the photo as the operator would here (the grid's
//                 task: row, file, peers); prints "RATED <uuid> <n>"
//   row <uuid>    prints "ROW <uuid> <rating> <num_bytes> <hash>" from the
//                 photo's row here ("ROW <uuid> none" without one)
// Every chunk served prints "SERVED <uuid> <offset>".
#include <string>

class grid_t;

// True when the line was one of these commands.
bool net_node_photo_command(grid_t& grid, const std::string& line);
// Once per loop pass.
void net_node_photo_tick(grid_t& grid);
