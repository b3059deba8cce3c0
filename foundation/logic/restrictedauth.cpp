// Qt's MySQL driver has no option that limits the authentication plugins, and
// the client library answers a server that asks for the clear-text plugin with
// the password as typed: any host typed as the server would receive it. Every
// connection of the program (the driver's, the reconnects' and the test of the
// server dialog) starts in mysql_real_connect, so this library, loaded before
// the client library, defines it: it restricts the handle to the plugins that
// never send the password itself, then calls the client library's own. The
// program turns no TLS on, so no plugin that needs it is allowed.
#include <dlfcn.h>
#include <mysql.h>

namespace {

using ClientConnect = MYSQL*(STDCALL*)(MYSQL*, const char*, const char*, const char*, const char*, unsigned int,
                                  const char*, unsigned long);

ClientConnect clientLibraryConnect()
{
    // The driver links the call under this version; the plain name finds the same.
    static const ClientConnect next = [] {
        void* symbol = dlvsym(RTLD_NEXT, "mysql_real_connect", "libmysqlclient_18");
        return reinterpret_cast<ClientConnect>(symbol ? symbol : dlsym(RTLD_NEXT, "mysql_real_connect"));
    }();
    return next;
}

} // namespace

extern "C" MYSQL* STDCALL mysql_real_connect(MYSQL* mysql, const char* host, const char* user, const char* passwd,
                                             const char* db, unsigned int port, const char* unixSocket,
                                             unsigned long clientFlags)
{
    if (mysql_optionsv(mysql, MARIADB_OPT_RESTRICTED_AUTH, "mysql_native_password,client_ed25519") != 0)
        return nullptr;
    return clientLibraryConnect()(mysql, host, user, passwd, db, port, unixSocket, clientFlags);
}
