#include "common/net/err.h"

#include <algorithm>

namespace Quorvane::Net {
namespace {

struct ErrRow {
    Err code;
    const char* name;
    const char* message;
};

#define ROW(name, message)        \
    ErrRow {                      \
        Err::name, #name, message \
    }
constexpr ErrRow err2Message[] = {
    ROW(ConnectError, "连接失败，请稍后再尝试"),
    ROW(Success, "成功"),
    ROW(Unknow_error, "未知错误"),
    ROW(Not_in_the_time_zone, "超出了有效时间范围，请联系客服人员寻求更多支持"),
    ROW(Not_found, "未找到"),
    ROW(Svr_not_working, "服务器连接失败，请稍后再试"),
    ROW(Operate_too_often, "该操作过于频繁，请稍后再试"),
    ROW(Data_repeat, "数据已存在"),
    ROW(Version_not_match, "版本不一致"),
    ROW(Convert_err, "解析错误"),
    ROW(Invalid, "没验证过邮箱的账户"),
    ROW(Is_forbidden, "不可进行此操作，请联系客服人员以寻求更多支持"),
    ROW(Passwd_err, "您输入的密码有误, 请重新尝试"),
    ROW(Account_mismatch_passwd, "账号与密码不匹配"),
    ROW(Account_forbidden, "您的账号已冻结了"),
    ROW(Account_repeat, "您输入的账号已存在，请直接登录"),
    ROW(Account_format_err, "您输入的账号格式有误，请输入正确的邮箱格式"),
    ROW(Passwd_format_err, "您输入的密码格式有误，请输入正确格式的密码"),
    ROW(BindInfo_format_err, "注册信息格式有误"),
    ROW(BindInfo_already_in_use, "该数据已经被其他平台占用"),
    ROW(Account_had_been_bound, "该账号已经存在绑定数据"),
    ROW(None_free_game_server, "没有空闲的游戏服务器"),
    ROW(None_center_server, "中心服务器出错"),
    ROW(None_login_server, "登录服务器出了问题，待会儿再来试试吧"),
    ROW(None_gateway, "找不到网关"),
    ROW(None_game_server, "未找到游戏服务器"),
    ROW(None_battle_server, "未找到战斗服务器"),
    ROW(None_chat_server, "未找到聊天服务器"),
    ROW(None_file_server, "未找到文件服务器"),
    ROW(None_friend_server, "未找到好友服务器"),
    ROW(None_save_server, "未找到存档服务器"),
    ROW(None_cross_server, "未找到分配服务器"),
    ROW(None_sdk_server, "未找到Sdk服务器"),
    ROW(Token_verify_err, "令牌验证错误，请联系客服人员以寻求更多支持"),
    ROW(Account_have_none_player, "当前帐号未创建角色"),
    ROW(Sign_failed, "签名失败，请联系客服人员以寻求更多支持"),
    ROW(Record_upload_failed, "存档上传失败"),
    ROW(Record_cannot_find, "未找到记录"),
    ROW(Record_mac_already_bind, "当前设备已经绑定了一个账号"),
    ROW(Record_bind_limit, "绑定数量受限"),
    ROW(Account_without_bind_info, "未找到该账号的存档信息"),
    ROW(Already_get_it, "已经认领过了"),
    ROW(Pf_id_not_match, "平台不匹配"),
    ROW(LoginSvr_not_match, "所登录的服务器不匹配"),
    ROW(GameInfo_set_fail, "游戏信息设置失败"),
    ROW(Name_format_err, "名称格式错误"),
    ROW(Create_Player_failed, "创建角色失败"),
    ROW(Email_try_send_please_check, "已尝试发送邮件，请去邮箱查验"),
    ROW(Login_queue_full, "登录排队人数过多，请稍后重试"),
    ROW(Phone_not_verify, "手机号未验证"),
    ROW(Email_not_verify, "邮箱未验证"),
    ROW(Email_unreachable, "邮件无法送达该邮箱"),
    ROW(Email_format_err, "邮箱格式错误"),
    ROW(Account_not_found, "账户未找到"),
    ROW(Record_bind_max, "绑定次数已达最大值"),
    ROW(Change_times_max, "修改次数已达最大值"),
    ROW(Account_none, "未找到该账户"),
    ROW(BindInfo_had_been_bound, "绑定冲突"),
    ROW(Net_err_try_again, "网络异常，请稍后尝试"),
    ROW(SMS_unreachable, "发送验证码过于频繁，请稍后尝试"),
    ROW(Closed_by_gm, "此功能暂时关闭"),
    ROW(Phone_format_err, "手机号格式错误"),
    ROW(NRIC_not_match, nullptr),
    ROW(ThirdParty_err, nullptr),
    ROW(remoteCloudSaveDataBroke, "云端存档损坏，请联系客服人员以寻求更多支持"),
    ROW(Banned, "操作频繁，请稍后再试"),
    ROW(Offline, "服务器异常，请稍后重新登录"),
    ROW(ChangeLoginSvrTooMuch, nullptr),
    ROW(UnExpectedException, nullptr),
    ROW(DataHashChanged, "存档完整性校验异常，请稍后重试"),
};
#undef ROW

const ErrRow* FindRow(Err code) {
    const ErrRow* row = std::ranges::find(err2Message, code, &ErrRow::code);
    return row == std::end(err2Message) ? nullptr : row;
}

}  // namespace

bool IsDeclared(Err code) {
    return FindRow(code) != nullptr;
}

std::string NameOf(Err code) {
    const ErrRow* row = FindRow(code);
    return row ? row->name : std::to_string(static_cast<int>(code));
}

}  // namespace Quorvane::Net

namespace Quorvane::Utils::ErrCodeLocalize {

std::string GetMessage(Net::Err errCode) {
    const Net::ErrRow* row = Net::FindRow(errCode);
    return row && row->message ? row->message : Net::NameOf(errCode);
}

}  // namespace Quorvane::Utils::ErrCodeLocalize
