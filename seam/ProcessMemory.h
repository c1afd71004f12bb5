#pragma once
// How the process's memory allocator treats large blocks. Reports and their exports
// allocate and free blocks of megabytes (page pictures, page contents, growing output
// buffers) many times over. By default the C library hands each such block back to the
// system when it is freed and asks for fresh, zeroed pages for the next one, and those
// page faults cost a fifth of a PDF export. Called once at the start of each program.
void KeepLargeFreedBlocksForReuse();
