/*
 * Binds at run time to a shared library in the installation folder and wraps its C entry points in
 * methods that take and fill C++ objects. A typical query clears its output and the error, looks
 * its entry up by name, calls it with the session words, settles the result in Conclui, copies the
 * answer out and releases what the library allocated. Inicializa has to come first: it binds the
 * library and opens the session that the other calls pass along. The VQQH_INTEGRACAO entries
 * receive the whole m_sessao array, the VQQH_RELATORIO entries a pointer to its second word.
 */
#include "vbnucleo/integracao/ConexaoVelmo.h"

#include <string.h>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "vbnucleo/base/QHPastas.h"

namespace {

// Codes set with HR_VELMO_ENTRADA_AUSENTE by the binding.
constexpr uint32_t kCodigoBibliotecaAusente = 2;
constexpr uint32_t kCodigoSemInicializa = 4;
constexpr uint32_t kCodigoSemFinaliza = 5;
constexpr uint32_t kCodigoSemGenerico = 6;
constexpr uint32_t kCodigoSemVerificaVersao = 7;
// Used in two places: when the library refuses VQQH_VERSAO_INTERFACE while being bound, and when
// GetVersaoDll is absent or answers zero before a call that asks for the version.
constexpr uint32_t kCodigoVersao = 8;

// Server codes of a refused hand-over.
constexpr uint32_t kServidorCupom = 1153;
constexpr uint32_t kServidorMapaResumo = 1156;
constexpr uint32_t kServidorPVDAV = 1157;

// Longest answer taken from a print entry. Imprime gives the library a buffer one byte larger than
// this.
constexpr std::size_t kTamanhoResposta = 260;

// For failures found on this side of the binding, where no REG_VQQH_ERRO exists to copy from. A
// null erro is accepted, so a caller that needs only the bool can pass none.
void Falha(CQHDadosErro* erro, int32_t hr, uint32_t codigo) {
    if (erro == nullptr) return;
    erro->SetHr(hr);
    erro->SetCodigoErro(codigo);
    erro->SetTipoErro(CQHDadosErro::kErro);
}

void Limpa(CQHDadosErro* erro) {
    if (erro != nullptr) erro->Limpar();
}

// The text came from the library's side, so it goes back through VQQH_Libera and not through free
// or delete. Pointer and size are zeroed so that nothing can read the released block afterwards.
void LiberaTexto(REG_VQQH_ERRO& erroVelmo) {
    VQQH_Libera(erroVelmo.Texto);
    erroVelmo.Texto = nullptr;
    erroVelmo.TamanhoTexto = 0;
}

// Releases an answered array and every block its elements carry.
template <class C>
void LiberaLista(REG_VQQH_PAR_LISTA& par) {
    // Elements go first and the array last, because the pointers to the inner blocks live inside
    // the array. With a null array the loop is skipped whatever Quantidade says.
    auto* array = static_cast<typename C::Dados*>(par.Lista);
    if (array != nullptr) {
        for (uint32_t i = 0; i < par.Quantidade; ++i) C::LiberaCopia(array[i]);
    }
    VQQH_Libera(array);
    par.Quantidade = 0;
    par.Lista = nullptr;
}

}  // namespace

CConexaoVelmo::~CConexaoVelmo() { Desvincula(); }

// The order matters: m_finaliza is code inside the library and has to run before Fecha. The entry
// pointers are then nulled because they point into a closed library, and the session words are
// zeroed so that a later binding does not start with the old session.
void CConexaoVelmo::Desvincula() {
    if (m_biblioteca.Aberta() && m_finaliza != nullptr) m_finaliza(m_sessao);
    m_biblioteca.Fecha();
    m_sessao[0] = m_sessao[1] = 0;
    m_inicializa = nullptr;
    m_finaliza = nullptr;
    m_generico = nullptr;
    m_carregada = false;
}

// Binds in a fixed order: library, interface version, then the three required entries. m_carregada
// turns true only at the very end, so a binding that stopped halfway counts as not loaded and the
// next call starts over. Each stop has its own code, for example 2 for the library, 8 for a
// refused version and 5 for a missing Finaliza.
bool CConexaoVelmo::CarregaDll(CQHDadosErro* erro) {
    Limpa(erro);
    // Also cleans up after an earlier attempt that opened the library and then failed, since that
    // path leaves it open with m_carregada false.
    if (m_biblioteca.Aberta()) Desvincula();

    // Only the installation folder's absolute path: a relative or missing
    // "Path" counts as a missing library, never as a search.
    const std::string pasta = GetPastaInstalacao({}, PRODUTO_VELMO_EMPRESARIAL);
    // The empty test has to come first, as front() is undefined on an empty string. Folder and
    // library name are joined with nothing in between, so one of the two must supply the slash.
    if (pasta.empty() || pasta.front() != '/' ||
        !m_biblioteca.Abre(pasta + VQQH_NOME_BIBLIOTECA)) {
        Falha(erro, HR_VELMO_BIBLIOTECA_AUSENTE, kCodigoBibliotecaAusente);
        return false;
    }
    auto verifica = reinterpret_cast<VQQH_FnVerificaVersao>(
        m_biblioteca.Simbolo("VQQH_INTEGRACAO_VerificaVersao"));
    if (verifica == nullptr) {
        Falha(erro, HR_VELMO_ENTRADA_AUSENTE, kCodigoSemVerificaVersao);
        return false;
    }
    // Zero means the library does not accept this interface version. The question comes before the
    // other entries are looked up, so no session is ever opened on a library with other record
    // layouts.
    if (verifica(VQQH_VERSAO_INTERFACE) == 0) {
        Falha(erro, HR_VELMO_ENTRADA_AUSENTE, kCodigoVersao);
        return false;
    }
    m_inicializa =
        reinterpret_cast<VQQH_FnInicializa>(m_biblioteca.Simbolo("VQQH_INTEGRACAO_Inicializa"));
    if (m_inicializa == nullptr) {
        Falha(erro, HR_VELMO_ENTRADA_AUSENTE, kCodigoSemInicializa);
        return false;
    }
    m_finaliza =
        reinterpret_cast<VQQH_FnFinaliza>(m_biblioteca.Simbolo("VQQH_INTEGRACAO_Finaliza"));
    if (m_finaliza == nullptr) {
        Falha(erro, HR_VELMO_ENTRADA_AUSENTE, kCodigoSemFinaliza);
        return false;
    }
    m_generico = m_biblioteca.Simbolo("VQQH_INTEGRACAO_Generico");
    if (m_generico == nullptr) {
        Falha(erro, HR_VELMO_ENTRADA_AUSENTE, kCodigoSemGenerico);
        return false;
    }
    m_carregada = true;
    return true;
}

// Binds from scratch each time: an open library is finalized and closed first, which ends any
// earlier session. The final call carries no REG_VQQH_ERRO, so when the library itself refuses,
// the result is false and erro stays as CarregaDll cleared it.
bool CConexaoVelmo::Inicializa(CQHDadosErro* erro, const CQHDadosInicializa& inicializa) {
    if (!CarregaDll(erro)) return false;
    const std::string empresa = inicializa.GetEmpresa();
    return m_inicializa(m_sessao, empresa.c_str(), inicializa.GetUsuario(), 0,
                        inicializa.GetNumeroSessao()) != 0;
}

// Succeeds even when nothing is bound. A query made afterwards loads the library again, but runs
// with zeroed session words until Inicializa is called.
bool CConexaoVelmo::Finaliza(CQHDadosErro* erro) {
    Limpa(erro);
    Desvincula();
    return true;
}

// Reads Texto, so it has to run before LiberaTexto; Conclui keeps that order. A null text becomes
// an empty message.
void CConexaoVelmo::CopiaErroIntegracao(CQHDadosErro* erro, const REG_VQQH_ERRO& erroVelmo) {
    if (erro == nullptr) return;
    erro->SetHr(erroVelmo.Resultado);
    erro->SetCodigoErro(erroVelmo.Codigo);
    erro->SetCodigoServidor(erroVelmo.CodigoServidor);
    erro->SetCampoErro(erroVelmo.NumeroCampo);
    erro->SetMensagemErro(erroVelmo.Texto != nullptr ? erroVelmo.Texto : "");
    erro->SetTipoErro(erroVelmo.Tipo);
}

// Resolves one entry by name, binding the library first if needed. Nothing is cached, so no
// pointer outlives a Desvincula. With versao set, GetVersaoDll must exist and answer nonzero, but
// the version number it delivers is not compared with anything. codigoAusente ends up in erro and
// tells which entry was missing.
void* CConexaoVelmo::Entrada(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente,
                             bool versao) {
    if (!m_carregada && !CarregaDll(erro)) return nullptr;
    if (versao) {
        auto getVersao = reinterpret_cast<VQQH_FnGetVersaoDll>(
            m_biblioteca.Simbolo("VQQH_INTEGRACAO_GetVersaoDll"));
        uint32_t versaoDll = 0;
        if (getVersao == nullptr || getVersao(&versaoDll) == 0) {
            Falha(erro, HR_VELMO_ENTRADA_AUSENTE, kCodigoVersao);
            return nullptr;
        }
    }
    void* entrada = m_biblioteca.Simbolo(nome);
    if (entrada == nullptr) Falha(erro, HR_VELMO_ENTRADA_AUSENTE, codigoAusente);
    return entrada;
}

// Common end of the calls that answer with a REG_VQQH_ERRO. Nonzero is success and leaves erro as
// the caller cleared it; zero copies the library's error across. The text is released in both
// cases, so a message that comes along with a success does not leak.
bool CConexaoVelmo::Conclui(int32_t resultado, REG_VQQH_ERRO& erroVelmo, CQHDadosErro* erro) {
    if (resultado == 0) CopiaErroIntegracao(erro, erroVelmo);
    LiberaTexto(erroVelmo);
    return resultado != 0;
}

// Shared path for entries that answer with an array of records. F is the entry's pointer type, and
// argumentos go between the session and par: GetListaTabelaPreco ends up calling fn(m_sessao,
// &copia, &par, &erroVelmo). lista may be null; the call is still made and its answer released.
template <class C, class F, class... A>
bool CConexaoVelmo::Lista(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente, bool versao,
                          T_Lista<C>* lista, A... argumentos) {
    if (lista != nullptr) lista->RemoveTodos();
    Limpa(erro);
    auto fn = Busca<F>(erro, nome, codigoAusente, versao);
    if (fn == nullptr) return false;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erroVelmo{};
    // The library call is an argument of Conclui, so it finishes before Conclui's body starts.
    // erroVelmo travels by reference, which is why Conclui sees what the library wrote into it.
    const bool ok = Conclui(fn(m_sessao, argumentos..., &par, &erroVelmo), erroVelmo, erro);
    if (ok && lista != nullptr && par.Lista != nullptr) {
        auto* array = static_cast<const typename C::Dados*>(par.Lista);
        // Sized once and filled in place: growing a list of deep records one
        // step at a time copies them all over and over (100,000 products).
        lista->Dimensiona(static_cast<int>(par.Quantidade));
        for (uint32_t i = 0; i < par.Quantidade; ++i) {
            lista->GetRef(static_cast<int>(i)).CopiarDe(&array[i]);
            // The passwords the ERP hands to the update run: one copy, in the list.
            if constexpr (std::is_same_v<C, CQHVQDadosUsuario>) {
                // Must come after CopiarDe has read the field and before LiberaLista gives the
                // block back. OPENSSL_cleanse is used because a plain memset just ahead of a
                // release may be optimised away.
                OPENSSL_cleanse(const_cast<char*>(array[i].Senha), sizeof array[i].Senha);
            }
        }
    }
    // Runs after a refusal too, in case the library filled par before giving up. par starts
    // zeroed, so an untouched one holds no elements to walk.
    LiberaLista<C>(par);
    return ok;
}

// Shared path for entries that answer with a single record. The entry's signature is built from
// the argument types: a uint32_t filial yields int32_t (*)(uint32_t*, uint32_t, Dados*,
// REG_VQQH_ERRO*). Nothing checks this against the library, so changing an argument's type at a
// caller changes how the entry is called without any compile error.
template <class C, class... A>
bool CConexaoVelmo::Consulta(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente,
                             bool versao, C* resultado, A... argumentos) {
    using Fn = int32_t (*)(uint32_t*, A..., typename C::Dados*, REG_VQQH_ERRO*);
    resultado->Limpar();
    Limpa(erro);
    auto fn = Busca<Fn>(erro, nome, codigoAusente, versao);
    if (fn == nullptr) return false;
    typename C::Dados registro{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, argumentos..., &registro, &erroVelmo), erroVelmo, erro);
    if (ok) {
        resultado->CopiarDe(&registro);
    } else if (erro != nullptr) {
        // A refusal is reported under one common result in place of the library's own, and the
        // server code is dropped; error code, field, message and type stay as Conclui copied them.
        // A missing entry returned earlier and keeps HR_VELMO_ENTRADA_AUSENTE, so callers can tell
        // the two apart.
        erro->SetHr(HR_VELMO_CONSULTA_RECUSADA);
        erro->SetCodigoServidor(0);
    }
    C::LiberaCopia(registro);
    return ok;
}

bool CConexaoVelmo::GetEmpresas(CQHDadosErro* erro, T_Lista<CQHVQDadosEmpresa>* empresas) {
    if (empresas != nullptr) empresas->RemoveTodos();
    Limpa(erro);
    auto fn = Busca<VQQH_FnLista>(erro, "VQQH_INTEGRACAO_GetEmpresas_V03", 3, true);
    if (fn == nullptr) return false;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, &par, &erroVelmo), erroVelmo, erro);
    auto* array = static_cast<const REG_VQQH_EMPRESA_V01*>(par.Lista);
    if (ok && empresas != nullptr && array != nullptr) {
        for (uint32_t i = 0; i < par.Quantidade; ++i) {
            CQHVQDadosEmpresa empresa;
            // Reads up to a terminator or 23 bytes, whichever comes first, so a name without a
            // terminator does not run on into the next field. The company name is the one field
            // taken from the record.
            empresa.SetEmpresa(std::string(array[i].Empresa, strnlen(array[i].Empresa, 23)));
            empresas->Adiciona(empresa);
        }
    }
    LiberaLista<CQHVQDadosEmpresa>(par);
    return ok;
}

// usuario is both request and answer. It is copied into the record and then cleared, so after a
// failure the caller is left with an empty object and not with the credentials it sent.
bool CConexaoVelmo::FazLogin(CQHDadosErro* erro, CQHVQDadosUsuario* usuario) {
    Limpa(erro);
    REG_VQQH_USUARIO_V04 registro{};
    usuario->CopiarPara(&registro);
    usuario->Limpar();
    REG_VQQH_USUARIO_V04* const enviado = &registro;
    // Remembered because the call may overwrite the field, and our block could then no longer be
    // reached to release it.
    auto* const filiaisEnviadas = registro.ListaFilialAtiva;
    auto fn = Busca<VQQH_FnFazLogin>(erro, "VQQH_INTEGRACAO_FazLogin_V04", 10, true);
    bool ok = false;
    // A missing entry does not return early here: the password still has to be wiped and the
    // copied lists released below.
    if (fn != nullptr) {
        REG_VQQH_ERRO erroVelmo{};
        ok = Conclui(fn(m_sessao, enviado, &erroVelmo), erroVelmo, erro);
        // The library may have put its own branch list in place of ours.
        if (registro.ListaFilialAtiva != filiaisEnviadas) VQQH_Libera(filiaisEnviadas);
        if (ok) usuario->CopiarDe(&registro);
    }
    // The password leaves no copy behind on the stack.
    explicit_bzero(registro.Senha, sizeof registro.Senha);
    // Frees the branch list the record holds now: ours if the library left it in place, the
    // library's if it was swapped. In the second case ours was released above, so neither is freed
    // twice.
    CQHVQDadosUsuario::LiberaCopia(registro);
    return ok;
}

bool CConexaoVelmo::GetRazaoSocial(CQHDadosErro* erro, const CQHVQDadosInicializacaoIn& entrada,
                                   CQHVQDadosInicializacaoOut* saida) {
    saida->Limpar();
    Limpa(erro);
    auto fn = Busca<VQQH_FnGetRazaoSocial>(erro, "VQQH_INTEGRACAO_GetRazaoSocial_V03", 13, true);
    if (fn == nullptr) return false;
    REG_VQQH_INICIALIZACAO_IN_V01 in{};
    entrada.CopiarPara(&in);
    REG_VQQH_INICIALIZACAO_OUT_V01 out{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, &in, &out, &erroVelmo), erroVelmo, erro);
    // The blocks that CopiarPara put in the request are ours. They go before the result is looked
    // at, so success and failure both release them.
    CQHVQDadosInicializacaoIn::LiberaCopia(in);
    // The answer's control list is not taken over: released and zeroed first.
    VQQH_Libera(out.ListaControle);
    out.ListaControle = nullptr;
    out.QuantidadeControle = 0;
    if (ok) saida->CopiarDe(&out);
    return ok;
}

// The element type of the list selects the record layout in Lista and, for this class alone, the
// wiping of the password in the library's array.
bool CConexaoVelmo::GetListaUsuarios(CQHDadosErro* erro, T_Lista<CQHVQDadosUsuario>* usuarios) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaUsuarios_V04", 368351, true, usuarios);
}

bool CConexaoVelmo::GetListaFiliais(CQHDadosErro* erro, T_Lista<CQHVQDadosFilial>* filiais) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaFiliais_V03", 368369, true, filiais);
}

// Quantidade counts bytes here, not records. That is why the block is copied in one piece and
// released directly, with no walk over elements.
bool CConexaoVelmo::GetLogoFilial(CQHDadosErro* erro, uint32_t filial,
                                  T_Lista<unsigned char>* bytes) {
    bytes->RemoveTodos();
    Limpa(erro);
    auto fn = Busca<VQQH_FnChavePar>(erro, "VQQH_INTEGRACAO_GetLogoFilial_V03", 384810, true);
    if (fn == nullptr) return false;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, filial, &par, &erroVelmo), erroVelmo, erro);
    // An empty logo has to be kept out of the branch: GetRef(0) needs at least one element to
    // refer to.
    if (ok && par.Lista != nullptr && par.Quantidade > 0) {
        bytes->Dimensiona(static_cast<int>(par.Quantidade));
        std::memcpy(&bytes->GetRef(0), par.Lista, par.Quantidade);
    }
    VQQH_Libera(par.Lista);
    return ok;
}

// saldos must not be null, unlike the list given to Lista: it is emptied before anything else
// happens.
bool CConexaoVelmo::GetListaSaldoEstoque(CQHDadosErro* erro, uint32_t filial, uint16_t dia,
                                         T_Lista<CQHVQDadosSaldoEstoque>* saldos) {
    saldos->RemoveTodos();
    Limpa(erro);
    auto fn = Busca<VQQH_FnGetListaSaldoEstoque>(erro, "VQQH_INTEGRACAO_GetListaSaldoEstoque_V03",
                                                 368474, true);
    if (fn == nullptr) return false;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, filial, dia, &par, &erroVelmo), erroVelmo, erro);
    auto* array = static_cast<const REG_VQQH_SALDO_ESTOQUE_V03*>(par.Lista);
    if (ok && array != nullptr) {
        saldos->Dimensiona(static_cast<int>(par.Quantidade));
        for (uint32_t i = 0; i < par.Quantidade; ++i)
            saldos->GetRef(static_cast<int>(i)).CopiarDe(&array[i]);
    }
    LiberaLista<CQHVQDadosSaldoEstoque>(par);
    return ok;
}

// A missing entry reports 368474, the same code as GetListaSaldoEstoque, so the code alone does
// not say which of the two is absent. This one also skips the version question.
bool CConexaoVelmo::GetListaSaldoLoteEstoque(CQHDadosErro* erro,
                                             const REG_VQQH_FILTRO_SALDO_ESTOQUE_V02& filtro,
                                             T_Lista<CQHVQDadosSaldoEstoque>* saldos) {
    saldos->RemoveTodos();
    Limpa(erro);
    auto fn = Busca<VQQH_FnGetListaSaldoLoteEstoque>(
        erro, "VQQH_INTEGRACAO_GetListaSaldoLoteEstoque_V03", 368474, false);
    if (fn == nullptr) return false;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, filtro, &par, &erroVelmo), erroVelmo, erro);
    auto* array = static_cast<const REG_VQQH_SALDO_ESTOQUE_V03*>(par.Lista);
    if (ok && array != nullptr) {
        saldos->Dimensiona(static_cast<int>(par.Quantidade));
        for (uint32_t i = 0; i < par.Quantidade; ++i)
            saldos->GetRef(static_cast<int>(i)).CopiarDe(&array[i]);
    }
    LiberaLista<CQHVQDadosSaldoEstoque>(par);
    return ok;
}

// The library answers into an array allocated here and returns no count of its own. On success
// exactly one lot per key is copied out, so 3 keys give 3 lots, in the order of the answer array.
bool CConexaoVelmo::GetListaLoteEstoque(CQHDadosErro* erro,
                                        const T_Lista<CQHVQDadosKeyLoteEstoque>& chaves,
                                        T_Lista<CQHVQDadosLoteEstoque>* lotes) {
    lotes->RemoveTodos();
    Limpa(erro);
    auto fn = Busca<VQQH_FnGetListaLoteEstoque>(erro, "VQQH_INTEGRACAO_GetListaLoteEstoque_V03",
                                                392910, false);
    if (fn == nullptr) return false;
    const auto n = static_cast<uint32_t>(chaves.GetQuantidade());
    // Both arrays are the system's own.
    auto* arrayChaves = VQQH_AlocaArray<REG_VQQH_KEY_LOTE_ES_V03>(n);
    auto* arrayLotes = VQQH_AlocaArray<REG_VQQH_LOTE_ES_V03>(n);
    for (uint32_t i = 0; i < n; ++i) chaves.GetRef(static_cast<int>(i)).CopiarPara(&arrayChaves[i]);
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, n, arrayChaves, arrayLotes, &erroVelmo), erroVelmo, erro);
    if (ok) {
        for (uint32_t i = 0; i < n; ++i) {
            CQHVQDadosLoteEstoque lote;
            lote.CopiarDe(&arrayLotes[i]);
            lotes->Adiciona(lote);
        }
    }
    VQQH_Libera(arrayChaves);
    VQQH_Libera(arrayLotes);
    return ok;
}

bool CConexaoVelmo::GetListaEmissorECF(CQHDadosErro* erro,
                                       T_Lista<CQHVQDadosEmissorECF>* emissores) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaEmissorECF_V03", 369691, false, emissores);
}

bool CConexaoVelmo::Imprime(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente,
                            const void* pedido, std::string* resposta) {
    resposta->clear();
    Limpa(erro);
    auto fn = Busca<VQQH_FnImprime>(erro, nome, codigoAusente, false);
    if (fn == nullptr) return false;
    // Zeroed and one byte longer than the longest answer. Together with the strnlen limit below,
    // an answer that fills all 260 bytes without a terminator is still taken whole and reading
    // stops there.
    char texto[kTamanhoResposta + 1] = {};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, pedido, texto, &erroVelmo), erroVelmo, erro);
    if (ok) resposta->assign(texto, strnlen(texto, kTamanhoResposta));
    return ok;
}

bool CConexaoVelmo::ImprimeDAV(CQHDadosErro* erro, const void* pedido, std::string* resposta) {
    return Imprime(erro, "VQQH_INTEGRACAO_ImprimeDAV_V03", 383198, pedido, resposta);
}

bool CConexaoVelmo::ImprimeMapaResumo(CQHDadosErro* erro, const void* pedido,
                                      std::string* resposta) {
    return Imprime(erro, "VQQH_INTEGRACAO_ImprimeMapaResumo_V03", 383210, pedido, resposta);
}

// cupom goes to the library as it is, with no copy and no check of its layout; the caller must
// pass the record this V03 entry expects.
bool CConexaoVelmo::GeraNotaFiscal(CQHDadosErro* erro, uint32_t posicaoVelmo, uint8_t operacaoVelmo,
                                   uint16_t mesAnoVelmo, void* cupom) {
    Limpa(erro);
    auto fn =
        Busca<VQQH_FnGeraNotaFiscal>(erro, "VQQH_INTEGRACAO_GeraNotaFiscal_V03", 383228, false);
    if (fn == nullptr) return false;
    REG_VQQH_ERRO erroVelmo{};
    return Conclui(fn(m_sessao, posicaoVelmo, operacaoVelmo, mesAnoVelmo, cupom, &erroVelmo),
                   erroVelmo, erro);
}

// These entries return no REG_VQQH_ERRO, so a refusal is described here: error code 0 plus the
// server code of the operation, for example 1156 for IntegraMapaResumo. If the entry is missing
// instead, the error code is codigoAusente, 383236 in that case. Whatever the library puts in
// erros is handed on unreleased after success and refusal alike, so releasing it falls to the
// caller.
bool CConexaoVelmo::Integra(CQHDadosErro* erro, const char* nome, uint32_t codigoAusente,
                            uint32_t codigoServidor, void* registro, REG_VQQH_PAR_LISTA* erros) {
    // Reset before the lookup, so the caller finds an empty list even when the entry is missing.
    erros->Quantidade = 0;
    erros->Lista = nullptr;
    Limpa(erro);
    auto fn = Busca<VQQH_FnIntegra>(erro, nome, codigoAusente, false);
    if (fn == nullptr) return false;
    if (fn(m_sessao, registro, erros) != 0) return true;
    if (erro != nullptr) {
        erro->SetHr(HR_VELMO_INTEGRACAO_RECUSADA);
        erro->SetCodigoErro(0);
        erro->SetCodigoServidor(codigoServidor);
        erro->SetTipoErro(CQHDadosErro::kErro);
    }
    return false;
}

bool CConexaoVelmo::IntegraPVDAV(CQHDadosErro* erro, void* pvdav, REG_VQQH_PAR_LISTA* erros) {
    return Integra(erro, "VQQH_INTEGRACAO_IntegraPVDAV_V04", 387517, kServidorPVDAV, pvdav, erros);
}

bool CConexaoVelmo::IntegraMapaResumo(CQHDadosErro* erro, void* mapas, REG_VQQH_PAR_LISTA* erros) {
    return Integra(erro, "VQQH_INTEGRACAO_IntegraMapaResumo_V03", 383236, kServidorMapaResumo,
                   mapas, erros);
}

bool CConexaoVelmo::IntegraCupomFiscal(CQHDadosErro* erro, void* cupons,
                                       REG_VQQH_PAR_LISTA* erros) {
    return Integra(erro, "VQQH_INTEGRACAO_IntegraCupomFiscal_V03", 383252, kServidorCupom, cupons,
                   erros);
}

// Takes a file name that the library returns as zero-terminated text in par.Lista; Quantidade is
// not consulted. The name is copied into the string before the block is released. On failure
// nomeArquivo is left alone, which is why the callers clear it first.
bool CConexaoVelmo::TextoDevolvido(int32_t resultado, REG_VQQH_ERRO& erroVelmo,
                                   REG_VQQH_PAR_LISTA& par, CQHDadosErro* erro,
                                   std::string* nomeArquivo) {
    const bool ok = Conclui(resultado, erroVelmo, erro);
    if (ok && par.Lista != nullptr) *nomeArquivo = static_cast<const char*>(par.Lista);
    VQQH_Libera(par.Lista);
    par.Lista = nullptr;
    par.Quantidade = 0;
    return ok;
}

// The three parameter blocks are passed through untouched, so their layout is a matter between
// caller and library.
bool CConexaoVelmo::GeraArquivoConvenio5795(CQHDadosErro* erro, const void* p1, const void* p2,
                                            const void* p3, std::string* nomeArquivo) {
    nomeArquivo->clear();
    Limpa(erro);
    auto fn = Busca<VQQH_FnGeraArquivo3>(erro, "VQQH_INTEGRACAO_GeraArquivoConvenio5795_V03",
                                         398519, false);
    if (fn == nullptr) return false;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erroVelmo{};
    return TextoDevolvido(fn(m_sessao, p1, p2, p3, &par, &erroVelmo), erroVelmo, par, erro,
                          nomeArquivo);
}

bool CConexaoVelmo::GeraArquivoCotepe0908(CQHDadosErro* erro, const void* p1, const void* p2,
                                          std::string* nomeArquivo) {
    nomeArquivo->clear();
    Limpa(erro);
    auto fn = Busca<VQQH_FnGeraArquivo2>(erro, "VQQH_INTEGRACAO_GeraArquivoCotepe0908_V03", 401471,
                                         false);
    if (fn == nullptr) return false;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erroVelmo{};
    return TextoDevolvido(fn(m_sessao, p1, p2, &par, &erroVelmo), erroVelmo, par, erro,
                          nomeArquivo);
}

bool CConexaoVelmo::CampoEscolhidoGerador(CQHDadosErro* erro, uint16_t codigoCampo,
                                          uint16_t* resposta) {
    *resposta = 0;
    Limpa(erro);
    auto fn = Busca<VQQH_FnRelCampoEscolhido>(erro, "VQQH_RELATORIO_CampoEscolhido_Gerador_V03",
                                              383309, false);
    if (fn == nullptr) return false;
    REG_VQQH_ERRO erroVelmo{};
    // Report entries get the address of the second session word, not the start of the array. The
    // library writes straight into resposta, which was set to 0 above so that a missing entry
    // leaves a defined value.
    return Conclui(fn(&m_sessao[1], codigoCampo, resposta, &erroVelmo), erroVelmo, erro);
}

bool CConexaoVelmo::ExecutaComandoGerador(CQHDadosErro* erro, uint32_t comando) {
    Limpa(erro);
    auto fn =
        Busca<VQQH_FnRelComando>(erro, "VQQH_RELATORIO_ExecutaComando_Gerador_V03", 383317, false);
    if (fn == nullptr) return false;
    REG_VQQH_ERRO erroVelmo{};
    return Conclui(fn(&m_sessao[1], comando, &erroVelmo), erroVelmo, erro);
}

bool CConexaoVelmo::AdicionaStringGerador(CQHDadosErro* erro, const std::string& texto,
                                          uint32_t tamanho) {
    Limpa(erro);
    auto fn =
        Busca<VQQH_FnRelTexto>(erro, "VQQH_RELATORIO_AdicionaString_Gerador_V03", 383325, false);
    if (fn == nullptr) return false;
    // Zero asks for the text's own length plus one: "ABC" gives a block of 4 bytes.
    if (tamanho == 0) tamanho = static_cast<uint32_t>(texto.size() + 1);
    REG_VQQH_PAR_LISTA par{};
    par.Quantidade = tamanho;
    par.Lista = VQQH_Aloca(tamanho);
    // The smaller size bounds the copy on both sides. For "ABC", a tamanho of 2 copies 2 bytes and
    // stays inside the block, while a tamanho of 10 copies 3 and does not read past the text.
    std::memcpy(par.Lista, texto.data(), std::min<std::size_t>(texto.size(), tamanho));
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(&m_sessao[1], &par, &erroVelmo), erroVelmo, erro);
    // The block was allocated here and stays ours, whether or not the library accepted the text.
    VQQH_Libera(par.Lista);
    return ok;
}

bool CConexaoVelmo::GetListaClientes(CQHDadosErro* erro, T_Lista<CQHVQDadosCliente>* clientes) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaClientes_V03", 368377, true, clientes);
}

// Reports the same missing-entry code as GetListaClientes, 368377.
bool CConexaoVelmo::GetCliente(CQHDadosErro* erro, uint32_t codigo, CQHVQDadosCliente* cliente) {
    cliente->Limpar();
    Limpa(erro);
    auto fn = Busca<VQQH_FnGetCliente>(erro, "VQQH_INTEGRACAO_GetCliente_V03", 368377, true);
    if (fn == nullptr) return false;
    // The request: the key in its first word, byte 25 set, all else zero.
    uint8_t pedido[36] = {};
    // Fills bytes 0 to 3 in the machine's own byte order. memcpy avoids a cast of the byte array
    // to uint32_t, which could break alignment and aliasing rules.
    std::memcpy(pedido, &codigo, sizeof codigo);
    pedido[25] = 1;
    REG_VQQH_CLIENTE_V01 registro{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, pedido, &registro, &erroVelmo), erroVelmo, erro);
    if (ok) cliente->CopiarDe(&registro);
    return ok;
}

bool CConexaoVelmo::GetListaVendedores(CQHDadosErro* erro,
                                       T_Lista<CQHVQDadosVendedor>* vendedores) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaVendedores_V03", 368385, true, vendedores);
}

bool CConexaoVelmo::GetListaFormasPagto(CQHDadosErro* erro, T_Lista<CQHVQDadosFormaPagto>* formas) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaFormasPagto_V03", 368393, true, formas);
}

bool CConexaoVelmo::GetListaCondicaoPagto(CQHDadosErro* erro,
                                          T_Lista<CQHVQDadosCondicaoPagto>* condicoes) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaCondicaoPagto_V03", 368407, true, condicoes);
}

bool CConexaoVelmo::GetListaMensagem(CQHDadosErro* erro, T_Lista<CQHVQDadosMensagem>* mensagens) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaMensagem_V03", 368415, true, mensagens);
}

bool CConexaoVelmo::GetListaTabelaPreco(CQHDadosErro* erro,
                                        const CQHVQDadosFiltroTabelaPreco& filtro,
                                        T_Lista<CQHVQDadosTabelaPreco>* tabelas) {
    REG_VQQH_FILTRO_TABELA_PRECO_V03 copia{};
    filtro.CopiarPara(&copia);
    // The filter adds an argument to the entry, so its pointer type has to be named explicitly.
    // copia lives on this stack frame and stays valid for the whole call, which is as long as
    // Lista uses it.
    return Lista<CQHVQDadosTabelaPreco, VQQH_FnGetListaTabelaPreco>(
        erro, "VQQH_INTEGRACAO_GetListaTabelaPreco_V03", 368423, true, tabelas, &copia);
}

bool CConexaoVelmo::GetListaUnidadeMedida(CQHDadosErro* erro,
                                          T_Lista<CQHVQDadosUnidadeMedida>* unidades) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaUnidadeMedida_V03", 368431, true, unidades);
}

bool CConexaoVelmo::GetListaProduto(CQHDadosErro* erro,
                                    T_Lista<CQHVQDadosProdutoServico>* produtos) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaProduto_V05", 368440, true, produtos);
}

// Services use the same element class as products. Lista steps through the array by the size of
// that class's Dados, so both entries must answer with the same record layout.
bool CConexaoVelmo::GetListaServico(CQHDadosErro* erro,
                                    T_Lista<CQHVQDadosProdutoServico>* servicos) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaServico_V05", 368458, true, servicos);
}

bool CConexaoVelmo::GetListaGradeProduto(CQHDadosErro* erro,
                                         T_Lista<CQHVQDadosProdutoGrade>* grades) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaGradeProduto_V03", 368466, true, grades);
}

// Filled only on success; after a missing entry or a refusal the caller holds the cleared object.
bool CConexaoVelmo::GetConfiguracoes(CQHDadosErro* erro, CQHVQDadosConfiguracoes* configuracoes) {
    configuracoes->Limpar();
    Limpa(erro);
    auto fn =
        Busca<VQQH_FnGetConfiguracoes>(erro, "VQQH_INTEGRACAO_GetConfiguracoes_V05", 407216, false);
    if (fn == nullptr) return false;
    REG_VQQH_CONFIGURACOES_V05 registro{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(m_sessao, &registro, &erroVelmo), erroVelmo, erro);
    if (ok) configuracoes->CopiarDe(&registro);
    return ok;
}

// The missing-entry code is 0 here, as in the next two methods. An absent entry therefore shows
// only in the result HR_VELMO_ENTRADA_AUSENTE and not in the error code.
bool CConexaoVelmo::GetListaEquipamentos(CQHDadosErro* erro,
                                         T_Lista<CQHVQDadosEquipamento>* equipamentos) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaEquipamentos_V03", 0, true, equipamentos);
}

bool CConexaoVelmo::GetListaMarcaModelo(CQHDadosErro* erro,
                                        T_Lista<CQHVQDadosMarcaModelo>* marcas) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaMarcaModelo_V03", 0, true, marcas);
}

bool CConexaoVelmo::GetListaCategoria(CQHDadosErro* erro,
                                      T_Lista<CQHVQDadosCategoria>* categorias) {
    return Lista(erro, "VQQH_INTEGRACAO_GetListaCategoria_V03", 0, false, categorias);
}

// filtro is untyped and passed on unchanged, so the compiler cannot catch a caller that hands over
// the wrong record.
bool CConexaoVelmo::GetListaNotasFiscais(CQHDadosErro* erro, const void* filtro,
                                         T_Lista<CQHVQDadosNotaFiscal>* notas) {
    return Lista<CQHVQDadosNotaFiscal, VQQH_FnFiltroLista>(
        erro, "VQQH_INTEGRACAO_GetListaNotasFiscais_V03", 383341, true, notas, filtro);
}

bool CConexaoVelmo::GetDadosAtoCotepe(CQHDadosErro* erro, uint32_t filial,
                                      CQHVQDadosAtoCotepe* dados) {
    // filial is written last but reaches the library right after the session, because Consulta
    // places the extra arguments ahead of the record. Its uint32_t type becomes part of the
    // entry's signature.
    return Consulta(erro, "VQQH_INTEGRACAO_GetDadosAtoCotepe_V03", 383368, true, dados, filial);
}

bool CConexaoVelmo::GetNaturezaOperacao(CQHDadosErro* erro, const void* filtro,
                                        CQHVQDadosNaturezaOperacao* natureza) {
    return Consulta(erro, "VQQH_INTEGRACAO_GetNaturezaOperacao_V03", 383384, false, natureza,
                    filtro);
}

bool CConexaoVelmo::GetPosicaoFinanceira(CQHDadosErro* erro, const void* filtro,
                                         CQHVQDadosPosicaoFinanceira* posicao) {
    return Consulta(erro, "VQQH_INTEGRACAO_GetPosicaoFinanceira_V05", 408841, false, posicao,
                    filtro);
}

// An absent entry gives HR_VELMO_ENTRADA_AUSENTE with code 410756; a refused query gives
// HR_VELMO_CONSULTA_RECUSADA with the library's own code.
bool CConexaoVelmo::GetLimiteCredito(CQHDadosErro* erro, const void* filtro,
                                     CQHVQDadosLimiteCredito* limite) {
    return Consulta(erro, "VQQH_INTEGRACAO_GetLimiteCredito_V05", 410756, false, limite, filtro);
}

// relatorio is request and answer at once, so it is not cleared on entry. It is rewritten from the
// copy even when the library refuses; only a missing entry leaves it as it was.
bool CConexaoVelmo::InicializaRelatorio(CQHDadosErro* erro,
                                        CQHVQDadosRelatorioInicializao* relatorio) {
    Limpa(erro);
    auto fn =
        Busca<VQQH_FnRelInicializa>(erro, "VQQH_RELATORIO_InicializaRelatorio_V03", 383279, false);
    if (fn == nullptr) return false;
    REG_VQQH_REL_INICIALIZACAO copia{};
    relatorio->CopiarPara(&copia);
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(&m_sessao[1], &copia, &erroVelmo), erroVelmo, erro);
    // The object takes the answered copy back.
    relatorio->CopiarDe(&copia);
    return ok;
}

// One way only: the library works on a local copy, and whatever it changes there is not brought
// back to gerador.
bool CConexaoVelmo::InicializaGerador(CQHDadosErro* erro,
                                      const CQHVQDadosInicializaGerador& gerador) {
    Limpa(erro);
    auto fn = Busca<VQQH_FnRelInicializaGerador>(erro, "VQQH_RELATORIO_Inicializa_Gerador_V03",
                                                 383287, false);
    if (fn == nullptr) return false;
    REG_VQQH_REL_INICIALIZA_GERADOR copia{};
    gerador.CopiarPara(&copia);
    REG_VQQH_ERRO erroVelmo{};
    return Conclui(fn(&m_sessao[1], &copia, &erroVelmo), erroVelmo, erro);
}

// The opposite direction to InicializaGerador: nothing is sent but the session word, and the
// object is filled from the answer on success.
bool CConexaoVelmo::ConfigGerador(CQHDadosErro* erro, CQHVQDadosConfiguracaoGerador* configuracao) {
    configuracao->Limpar();
    Limpa(erro);
    auto fn = Busca<VQQH_FnRelConfig>(erro, "VQQH_RELATORIO_Config_Gerador_V03", 383295, false);
    if (fn == nullptr) return false;
    REG_VQQH_REL_CONFIG_GERADOR registro{};
    REG_VQQH_ERRO erroVelmo{};
    const bool ok = Conclui(fn(&m_sessao[1], &registro, &erroVelmo), erroVelmo, erro);
    if (ok) configuracao->CopiarDe(&registro);
    return ok;
}

bool CConexaoVelmo::AdicionaDetalheGerador(CQHDadosErro* erro,
                                           const CQHVQDadosAdicionaDetalheGerador& detalhe) {
    Limpa(erro);
    auto fn =
        Busca<VQQH_FnRelDetalhe>(erro, "VQQH_RELATORIO_AdicionaDetalhe_Gerador_V03", 383333, false);
    if (fn == nullptr) return false;
    REG_VQQH_REL_ADICIONA_DETALHE copia{};
    // The record is filled only once the entry is known to exist, and it lives just for this call.
    detalhe.CopiarPara(&copia);
    REG_VQQH_ERRO erroVelmo{};
    return Conclui(fn(&m_sessao[1], &copia, &erroVelmo), erroVelmo, erro);
}
