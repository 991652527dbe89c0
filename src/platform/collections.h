// All of the layer's collections: lists and arrays.
#pragma once

#include "collections_array.h"
#include "collections_list.h"
