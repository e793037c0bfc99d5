// The catalogue of the back end's numbered requests. A value is the opcode in the request's header.
#pragma once

#include <cstdint>
#include <string>

// One list gives both the enumeration and the names in the log.
#define QUORVANE_RPC_CATALOGUE(RPC)                \
    RPC(Rpc_regist, 1)                             \
    RPC(Rpc_unregist, 2)                           \
    RPC(Rpc_svr_accept, 3)                         \
    RPC(Rpc_net_error, 4)                          \
    RPC(Rpc_svr_node_join, 5)                      \
    RPC(Rpc_http_node_quit, 6)                     \
    RPC(Rpc_recv_player_msg, 7)                    \
    RPC(Rpc_gm_cmd, 8)                             \
    RPC(Rpc_log, 9)                                \
    RPC(Rpc_meta_list, 10)                         \
    RPC(Rpc_update_file, 11)                       \
    RPC(Rpc_reload_csv, 12)                        \
    RPC(Rpc_get_meta, 13)                          \
    RPC(Rpc_timestamp, 14)                         \
    RPC(Rpc_center_account_login2, 15)             \
    RPC(Rpc_center_account_reg2, 16)               \
    RPC(Rpc_center_platform_reg, 17)               \
    RPC(Rpc_center_reg_if2, 18)                    \
    RPC(Rpc_center_change_password2, 19)           \
    RPC(Rpc_center_set_game_route2, 20)            \
    RPC(Rpc_center_set_game_json2, 21)             \
    RPC(Rpc_center_game_info2, 22)                 \
    RPC(Rpc_center_player_login_addr2, 23)         \
    RPC(Rpc_center_bind_info2, 24)                 \
    RPC(Rpc_center_isvalid_bind_info2, 25)         \
    RPC(Rpc_nric_set2, 26)                         \
    RPC(Rpc_nric_birthday2, 27)                    \
    RPC(Rpc_nric_copy_to2, 28)                     \
    RPC(Rpc_nric_online_time_get2, 29)             \
    RPC(Rpc_nric_online_time_set2, 30)             \
    RPC(Rpc_set_identity, 31)                      \
    RPC(Rpc_check_identity, 32)                    \
    RPC(Rpc_zoo_register, 100)                     \
    RPC(Rpc_center_account_login, 101)             \
    RPC(Rpc_center_account_reg, 102)               \
    RPC(Rpc_center_reg_check, 103)                 \
    RPC(Rpc_center_change_password, 104)           \
    RPC(Rpc_center_bind_info, 105)                 \
    RPC(Rpc_login_del_account_cache, 106)          \
    RPC(Rpc_center_set_game_route, 107)            \
    RPC(Rpc_login_account_login, 108)              \
    RPC(Rpc_login_relay_to_center, 109)            \
    RPC(Rpc_login_get_game_list, 110)              \
    RPC(Rpc_gateway_check_identity, 112)           \
    RPC(Rpc_gateway_relay_game_login, 113)         \
    RPC(Rpc_gateway_relay_game_create_player, 114) \
    RPC(Rpc_gateway_login_token, 115)              \
    RPC(Rpc_gateway_relay, 116)                    \
    RPC(Rpc_center_create_visitor, 117)            \
    RPC(Rpc_file_delete, 118)                      \
    RPC(Rpc_file_update_list, 119)                 \
    RPC(Rpc_friend_get_friend_list, 120)           \
    RPC(Rpc_friend_add, 121)                       \
    RPC(Rpc_friend_del, 122)                       \
    RPC(Rpc_gateway_to_svr, 123)                   \
    RPC(Rpc_save_download_binary2, 124)            \
    RPC(Rpc_save_get_meta_info, 125)               \
    RPC(Rpc_save_upload_binary2, 126)              \
    RPC(Rpc_save_download_data, 127)               \
    RPC(Rpc_save_upload_binary, 128)               \
    RPC(Rpc_save_download_binary, 129)             \
    RPC(Rpc_game_login, 130)                       \
    RPC(Rpc_game_create_player, 131)               \
    RPC(Rpc_game_login_token, 132)                 \
    RPC(Rpc_game_daily_sign_in, 133)               \
    RPC(Rpc_game_look_over_daily_sign_in, 134)     \
    RPC(Rpc_game_heart_beat, 135)                  \
    RPC(Rpc_game_logout, 136)                      \
    RPC(Rpc_order_success, 137)                    \
    RPC(Rpc_order_info, 138)                       \
    RPC(Rpc_game_get_svr_save, 141)                \
    RPC(Rpc_game_show_player_award, 142)           \
    RPC(Rpc_game_get_player_award_ok, 143)         \
    RPC(Rpc_login_bulletin, 144)                   \
    RPC(Rpc_login_move_player_db, 145)             \
    RPC(Rpc_game_move_player_db, 146)              \
    RPC(Rpc_game_move_player_db2, 147)             \
    RPC(Rpc_save_check_mac, 148)                   \
    RPC(Rpc_save_unbind_mac_by_email, 149)         \
    RPC(Rpc_center_set_game_json, 150)             \
    RPC(Rpc_game_check_forbid, 151)                \
    RPC(Rpc_center_get_game_json, 152)             \
    RPC(Rpc_save_unbind_mac, 153)                  \
    RPC(Rpc_login_send_email, 154)                 \
    RPC(Rpc_center_account_reg_force, 155)         \
    RPC(Rpc_center_get_account_by_aid, 156)        \
    RPC(Rpc_center_isvalid_bind_info, 157)         \
    RPC(Rpc_center_get_game_route, 158)            \
    RPC(Rpc_login_gift_get, 159)                   \
    RPC(Rpc_center_player_login_addr, 160)         \
    RPC(Rpc_center_reg_if, 161)                    \
    RPC(Rpc_center_nric_set, 162)                  \
    RPC(Rpc_center_nric_birthday, 163)             \
    RPC(Rpc_nric_online_time_get, 164)             \
    RPC(Rpc_nric_online_time_set, 165)             \
    RPC(Rpc_nric_copy_to, 166)                     \
    RPC(Rpc_nric_get, 168)                         \
    RPC(Rpc_save_get_time_info, 207)               \
    RPC(Rpc_save_unbind_mac2, 208)                 \
    RPC(Rpc_login_sms_code, 215)                   \
    RPC(Rpc_login_sms_check, 216)                  \
    RPC(RpcEnumCnt, 217)

namespace Quorvane::Net {

enum class RpcEnum : std::uint16_t {
#define QUORVANE_RPC_VALUE(name, number) name = number,
    QUORVANE_RPC_CATALOGUE(QUORVANE_RPC_VALUE)
#undef QUORVANE_RPC_VALUE
};

// The digits, for a number that is not assigned.
std::string NameOf(RpcEnum rpc);

constexpr std::uint16_t NumberOf(RpcEnum rpc) {
    return static_cast<std::uint16_t>(rpc);
}

}  // namespace Quorvane::Net
