#pragma once
// The server's check of a pre-sale or DAV write against the session user's
// rights: the maintain right of the document's kind, or its refusal right
// when the write only refuses a pending stored document.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

namespace canal {

// True when `novo`, written over the stored `gravado`, changes nothing but
// the refusal: `gravado` pending (situation exactly 1), `novo` of the same
// kind with situation 16 and the same items, each cancelled.
bool SoRecusa(const CQHDadosPVDAV& gravado, const CQHDadosPVDAV& novo);

// The right decides from the document's kind (1 ManterPreVenda, 2 ManterDAV,
// 4 ManterDAVOS; RecusarDAV / RecusarDAVOS for a refusal); other kinds and
// a pre-sale refusal without the maintain right are refused.
bool PermiteGravaPVDAV(const CQHDadosUsuarioPermissao& permissao, const CQHDadosPVDAV& novo,
                       bool soRecusa);

// The whole check on the call's encoded arguments (key, document): reads
// the user's permissions and, for a stored key, the stored document through
// the session's back end. Undecodable arguments are refused.
bool PermiteGravaPVDAV(CQHAcessoBase& backEnd, uint32_t usuario, const std::string& dados);

}  // namespace canal
