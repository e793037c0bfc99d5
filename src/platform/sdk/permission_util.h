// Asks the host whether the player has granted the phone's permissions.
#pragma once

#include <string>
#include <vector>

namespace Tessimar::PermissionUtil {

namespace AndroidPermissions {
// These constants are plain const char* values that convert to std::string in the list given to
// CheckPermissions. The host gets the full texts: CAMERA and SEND_SMS together cross as
// "android.permission.CAMERA;android.permission.SEND_SMS".
inline constexpr auto READ_CALENDAR = "android.permission.READ_CALENDAR";
inline constexpr auto WRITE_CALENDAR = "android.permission.WRITE_CALENDAR";
inline constexpr auto CAMERA = "android.permission.CAMERA";
inline constexpr auto WRITE_CONTACTS = "android.permission.WRITE_CONTACTS";
inline constexpr auto GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
inline constexpr auto READ_CONTACTS = "android.permission.READ_CONTACTS";
// From Android 12 the player may grant the approximate location alone. A check for this one
// together with ACCESS_COARSE_LOCATION is then false, though a check for the coarse one alone is
// true.
inline constexpr auto ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr auto ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr auto RECORD_AUDIO = "android.permission.RECORD_AUDIO";
// From Android 9 an app needs this as well as READ_PHONE_STATE to see the number of an incoming
// call.
inline constexpr auto READ_CALL_LOG = "android.permission.READ_CALL_LOG";
inline constexpr auto READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
inline constexpr auto CALL_PHONE = "android.permission.CALL_PHONE";
inline constexpr auto WRITE_CALL_LOG = "android.permission.WRITE_CALL_LOG";
inline constexpr auto USE_SIP = "android.permission.USE_SIP";
inline constexpr auto PROCESS_OUTGOING_CALLS = "android.permission.PROCESS_OUTGOING_CALLS";
inline constexpr auto ADD_VOICEMAIL = "android.permission.ADD_VOICEMAIL";
inline constexpr auto BODY_SENSORS = "android.permission.BODY_SENSORS";
inline constexpr auto READ_SMS = "android.permission.READ_SMS";
inline constexpr auto RECEIVE_WAP_PUSH = "android.permission.RECEIVE_WAP_PUSH";
inline constexpr auto RECEIVE_MMS = "android.permission.RECEIVE_MMS";
inline constexpr auto RECEIVE_SMS = "android.permission.RECEIVE_SMS";
inline constexpr auto SEND_SMS = "android.permission.SEND_SMS";
// Gives no access in an app that targets Android 13 or later, where images, video and audio have
// permissions of their own.
inline constexpr auto READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
// Adds no write access in an app that targets Android 11 or later.
inline constexpr auto WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
}  // namespace AndroidPermissions

// True when all of them are granted. Throws for an empty list.
bool CheckPermissions(const std::vector<std::string>& permissions);

}  // namespace Tessimar::PermissionUtil
