#pragma once
// The right each data operation needs on the server, as DireitosOperacoes.def
// declares it for each row of OperacoesAcesso.def, and the check the server
// runs on every call before it dispatches it. A right is a list of terms;
// the call passes when any term holds for the calling session.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

class CTemporariosSessoes;

namespace canal::direitos {

enum class Tipo : uint8_t {
    Publico,
    Sessao,
    Permissao,
    Supervisor,
    SupervisorCom,
    Caixa,     // the till of the records' printer, its user holding the permission
    CaixaCom,  // any till's live credential, its user holding the permission
    Regra
};

class Contexto;
using FuncaoRegra = bool (*)(Contexto&);

struct Termo {
    Tipo tipo = Tipo::Sessao;
    // Byte of _REG_QH_USUARIO_PERMISSAOPS (Permissao, SupervisorCom, Caixa, CaixaCom).
    uint16_t permissao = 0;
    FuncaoRegra regra = nullptr;
};

struct Direito {
    static constexpr int kMaximoTermos = 4;

    constexpr Direito(std::initializer_list<Termo> lista) {
        for (const Termo& t : lista) {
            if (quantidade == kMaximoTermos) throw "too many terms in one right";
            termos[quantidade++] = t;
        }
    }
    constexpr bool Tem(Tipo tipo) const {
        for (int i = 0; i < quantidade; ++i)
            if (termos[i].tipo == tipo) return true;
        return false;
    }
    // Whether a call without a session may pass.
    constexpr bool Publico() const { return Tem(Tipo::Publico); }
    // Whether the check reads nothing through the session's back end.
    constexpr bool SemLeitura() const {
        for (int i = 0; i < quantidade; ++i) {
            const Tipo t = termos[i].tipo;
            if (t != Tipo::Publico && t != Tipo::Sessao && t != Tipo::Supervisor) return false;
        }
        return true;
    }

    Termo termos[kMaximoTermos]{};
    int quantidade = 0;
};

const Direito& DireitoDe(EOperacaoAcesso operacao);

// One call of a session, as its right is checked: the operation and its
// encoded arguments, the session's back end (for the reads the check makes;
// the caller holds the back ends' lock unless the right needs no read) and
// what the server knows of the session.
class Contexto {
public:
    Contexto(EOperacaoAcesso operacao, const std::string& dados, CQHAcessoBase& backEnd)
        : operacao(operacao), dados(dados), backEnd(backEnd) {}

    const EOperacaoAcesso operacao;
    const std::string& dados;
    CQHAcessoBase& backEnd;
    std::string empresa;
    uint32_t usuario = 0;
    int32_t sessao = 0;
    bool supervisor = false;
    // The printer serial of the till whose live credential the session
    // holds (opened by it or obtained it); empty when none.
    std::string caixa;
    // Which session had each temporary file made.
    const CTemporariosSessoes* temporarios = nullptr;

    // Whether the user holds the permission (byte of the record); the
    // user's record is read once, and a record that cannot be read grants
    // nothing.
    bool Tem(uint16_t permissao);
    // The same for a named permission getter.
    bool Tem(uint8_t (CQHDadosUsuarioPermissao::*getter)() const);

private:
    const CQHDadosUsuarioPermissao* Permissoes();
    bool m_lida = false;
    std::optional<CQHDadosUsuarioPermissao> m_permissoes;
};

// Whether the session may make the call.
bool Permite(Contexto& contexto);

// Whether every record of the call names the printer of the till
// contexto.caixa (a printer number is looked up in the company's printers);
// never for a session that holds no live till credential.
bool DoCaixa(Contexto& contexto);

// Whether any parameter of a call of the operation carries a record that
// names a printer (what the Caixa term reads).
bool LevaImpressora(EOperacaoAcesso operacao);

}  // namespace canal::direitos
