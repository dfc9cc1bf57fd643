/*
 * Holds the single definitions behind the header's extern field and texture.
 */
#include "imaging/filter_field.h"

CFilterField g_workField;
CImage g_texture;
