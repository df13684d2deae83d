#pragma once
// The binary serializer: little-endian writer and bounds-checked reader, and sealed (versioned, checksummed)
// blobs for saved files.
#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"
#include "engine/storage/blob.h"
