// The parameters the Cocoa view and the Audio Unit share.
#pragma once

enum
{
	kParam_Volume,
	kParam_Mute,
	kNumberOfParameters
};

//  **--0xABCD--**
// The view finds each control's range in the helper's list.
#define VIEW_USES_CONTROL_LIST 1
//  **--0xDCBA--**
/*  **--0xABAC--**
// The view keeps the ranges itself.
#define VIEW_USES_CONTROL_LIST 0
static const float kVolumeMin = 0.0f;
static const float kVolumeMax = 1.0f;
//  **--0xCABA--** */
