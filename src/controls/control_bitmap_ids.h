// Bitmap resource ids of the skinned controls' own pictures
// (src/resources/images/controls/<id>.png, drawn by tools/make_control_images.py).
#pragma once

#define IDB_KNOB_FACE 3101
#define IDB_KNOB_RING 3102
#define IDB_KNOB_MARKER 3103
#define IDB_SLIDER_GROOVE 3110
#define IDB_SLIDER_THUMB 3111
#define IDB_SKIN_BUTTON_NORMAL 3120
#define IDB_SKIN_BUTTON_DOWN 3121
#define IDB_SKIN_BUTTON_OVER 3122
#define IDB_SKIN_BUTTON_DISABLED 3123
#define IDB_SKIN_BUTTON_FOCUS 3124
#define IDB_SKIN_BUTTON_MASK 3125
#define IDB_TOGGLE_OFF 3130
#define IDB_TOGGLE_ON 3131
#define IDB_TOGGLE_MASK 3132
#define IDB_LED_BUTTON_OFF 3133
#define IDB_LED_BUTTON_ON 3134
#define IDB_LED_BUTTON_MASK 3135
// The transparent trackbar's thumb and channel.
#define IDB_TRANS_SLIDER_THUMB 334
#define IDB_TRANS_SLIDER_CHANNEL 335
