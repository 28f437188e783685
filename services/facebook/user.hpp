#pragma once
// HVFramework::Services::SocialNetworking::IUser: a user of the social network as the game keeps it
// (id, display name, e-mail, picture name, a score nothing sets); Facebook::User is the settable record.
// A picture is the name of the picture the service handed over; the session's placeholder until then.
#include <cstdint>
#include <string>

namespace HVFramework::Services::SocialNetworking {

class IUser {
public:
    virtual ~IUser() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Email() const = 0;
    virtual const std::string& Picture() const = 0;
    virtual int64_t Score() const = 0;
};

namespace Facebook {

class User final : public IUser {
public:
    User(std::string id, std::string name = {}, std::string picture = {})
        : _id(std::move(id)), _name(std::move(name)), _picture(std::move(picture)) {}
    const std::string& Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    const std::string& Email() const override { return _email; }
    const std::string& Picture() const override { return _picture; }
    int64_t Score() const override { return _score; }
    void SetName(std::string name) { _name = std::move(name); }
    void SetEmail(std::string email) { _email = std::move(email); }
    void SetPicture(std::string picture) { _picture = std::move(picture); }
    void SetScore(int64_t score) { _score = score; }

private:
    std::string _id;
    std::string _name;
    std::string _email;
    std::string _picture;
    int64_t _score = 0;
};

}  // namespace Facebook
}  // namespace HVFramework::Services::SocialNetworking
