// The Windows registry.
#pragma once

#include "platform/Kernel.h"

#ifndef _WIN32

using HKEY = struct RegistryKeyObject*;
using LSTATUS = LONG;
using REGSAM = DWORD;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(0xFFFFFFFF80000000);
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(0xFFFFFFFF80000001);
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(0xFFFFFFFF80000002);
inline const HKEY HKEY_USERS = reinterpret_cast<HKEY>(0xFFFFFFFF80000003);

inline constexpr REGSAM KEY_QUERY_VALUE = 0x1;
inline constexpr REGSAM KEY_SET_VALUE = 0x2;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

extern "C" {
LSTATUS RegOpenKeyExW(HKEY parent, const WCHAR* path, DWORD options, REGSAM access, HKEY* key);
LSTATUS RegCreateKeyExW(HKEY parent, const WCHAR* path, DWORD reserved, WCHAR* key_class,
                        DWORD options, REGSAM access, SECURITY_ATTRIBUTES* security, HKEY* key,
                        DWORD* disposition);
LSTATUS RegCloseKey(HKEY key);
LSTATUS RegQueryValueExW(HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, BYTE* data,
                         DWORD* size);
LSTATUS RegSetValueExW(HKEY key, const WCHAR* name, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD size);
LSTATUS RegEnumKeyW(HKEY key, DWORD index, WCHAR* name, DWORD capacity);
LSTATUS RegQueryInfoKeyW(HKEY key, WCHAR* key_class, DWORD* class_length, DWORD* reserved,
                         DWORD* sub_keys, DWORD* longest_sub_key, DWORD* longest_class,
                         DWORD* values, DWORD* longest_value_name, DWORD* largest_value,
                         DWORD* security_size, void* last_write_time);
LSTATUS RegDeleteValueW(HKEY key, const WCHAR* name);
LSTATUS RegDeleteKeyW(HKEY parent, const WCHAR* path);
}

#endif
