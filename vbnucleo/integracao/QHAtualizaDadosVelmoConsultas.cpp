// Live questions to the ERP: each opens its own session through a
// CConexaoVelmo, whose destruction ends it on every exit.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include <cstring>
#include <memory>
#include <new>
#include <string.h>

#include "vbnucleo/integracao/ConversoesVelmo.h"
#include "vbnucleo/registros/QHDadosErro.h"

using namespace conversao_velmo;

namespace {

// The error record's result; a failure that left it clear (a refused
// session) is still a failure.
int32_t Falha(const CQHDadosErro& erro) {
    // A negative result is passed on as it is; 0 or a positive one becomes E_FAIL, so callers that
    // test for a value below 0 always see the failure.
    const int32_t hr = erro.GetHr();
    return hr < 0 ? hr : static_cast<int32_t>(E_FAIL);
}

// At most n characters of a text, zero-padded, as strncpy with limit n.
template <std::size_t N>
void CopiaLimite(char (&destino)[N], const std::string& texto, std::size_t n) {
    // Clearing the whole field first gives the zero padding and leaves no old bytes behind a
    // shorter text.
    std::memset(destino, 0, N);
    // The length is bounded by both n and the field size N, so the copy below can't run past the
    // field. With n = 17 a text of 20 characters gives 17 and one of 3 gives 3. A text that fills
    // all N places gets no terminating zero.
    const std::size_t tamanho = ::strnlen(texto.c_str(), n < N ? n : N);
    std::memcpy(destino, texto.data(), tamanho);
}

// RazaoSocial copies the module record up to and including this one-byte field, 27 + 1 = 28 bytes.
// If the layout moves, the build stops here instead of the copy taking a wrong length.
static_assert(offsetof(REG_VQQH_TIPOS_REVEVUVO_V01, TipoLut) == 27);

}  // namespace

int32_t CQHAtualizaDadosVelmo::BuscaListaBaseDados(_REG_QH_LISTA_BASE_DADOSPS* lista) {
    // The list is reset before anything can fail, so after an error the caller finds it empty. An
    // array it still held isn't freed here; release it before the call.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    T_Lista<CQHVQDadosEmpresa> empresas;
    // No session: the companies are asked before one is chosen.
    if (!conexao.GetEmpresas(&erro, &empresas)) return Falha(erro);
    return DadosToReg(empresas, lista);
}

// The same record carries the request to the ERP and brings back the user, which is converted
// after a successful login. The user record is cleared at the start, so a refused login leaves no
// data of an earlier one in it.
int32_t CQHAtualizaDadosVelmo::FazLogin(const std::string& login, const std::string& senha,
                                        REG_QH_USUARIO* usuario) {
    Zera(usuario);
    CQHVQDadosUsuario pedido;
    CopiaLimite(pedido.GetDados().Apelido, login, 17);
    CopiaLimite(pedido.GetDados().Senha, senha, 17);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    // Failures are kept in resultado instead of returning at once, so that each path reaches the
    // wiping of the password at the end.
    int32_t resultado = 0;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) {
        resultado = Falha(erro);
    } else if (!conexao.FazLogin(&erro, &pedido)) {
        resultado = Falha(erro);
    } else {
        DadosToReg(&pedido, usuario);
    }
    // Neither the password sent nor one the ERP answered stays in memory.
    explicit_bzero(pedido.GetDados().Senha, sizeof pedido.GetDados().Senha);
    return resultado;
}

int32_t CQHAtualizaDadosVelmo::RazaoSocial(_REG_QH_INICIALIZACAO_INPS entrada,
                                           _REG_QH_INICIALIZACAO_OUTPS* saida) {
    Zera(saida);
    CQHVQDadosInicializacaoIn pedido;
    // This is a reference into pedido, so the assignments below fill the very request that
    // GetRazaoSocial sends.
    REG_VQQH_INICIALIZACAO_IN_V01& in = pedido.GetDados();
    CopiaTexto(in.Empresa, entrada.Empresa, 23);
    CopiaTexto(in.CodigoModulo, entrada.CodigoModulo, 3);
    in.PonteiroUsuario = entrada.PonteiroUsuario;
    in.NumeroSessao = entrada.NumeroSessao;
    in.NumeroModulo = entrada.NumeroModulo;
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    CQHVQDadosInicializacaoOut resposta;
    if (!conexao.GetRazaoSocial(&erro, pedido, &resposta)) return Falha(erro);
    const REG_VQQH_INICIALIZACAO_OUT_V01& out = resposta.GetDados();
    // The module record in the ERP's own order, offsets 0 to 27.
    std::memcpy(&saida->TiposRevevuvo, &out.TiposRevevuvo,
                offsetof(REG_VQQH_TIPOS_REVEVUVO_V01, TipoLut) + 1);
    CopiaTexto(saida->RazaoSocial, out.RazaoSocial);
    CopiaTexto(saida->NomeUsuario, out.NomeUsuario);
    saida->NumeroSessao = out.NumeroSessao;
    saida->VersaoAtual = out.VersaoAtual;
    saida->Supervisor = out.Supervisor;
    saida->TestarEnter = out.TestarEnter;
    return 0;
}

// Uses the caller's session if one is given, otherwise opens its own. Branch 0 with day 0 asks for
// the balances of all branches, as AtualizaSaldoEstoque does.
int32_t CQHAtualizaDadosVelmo::GetListaSaldoEstoque(uint32_t filial, uint16_t dia,
                                                    T_Lista<CQHVQDadosSaldoEstoque>* saldos,
                                                    CConexaoVelmo* conexao) {
    saldos->RemoveTodos();
    CQHDadosErro erro;
    // Owns the session opened here and ends it on return; a session passed in is never owned, so
    // it stays open for the caller.
    std::unique_ptr<CConexaoVelmo> propria;
    if (conexao == nullptr) {
        propria = std::make_unique<CConexaoVelmo>();
        if (!propria->Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
        conexao = propria.get();
    }
    if (!conexao->GetListaSaldoEstoque(&erro, filial, dia, saldos)) return Falha(erro);
    // The record's result is returned after success too, so callers should test for a negative
    // value, not for a difference from 0.
    return erro.GetHr();
}

int32_t CQHAtualizaDadosVelmo::GetListaSaldoLoteEstoque(
    const REG_VQQH_FILTRO_SALDO_ESTOQUE_V02& filtro, T_Lista<CQHVQDadosSaldoEstoque>* saldos) {
    saldos->RemoveTodos();
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    if (!conexao.GetListaSaldoLoteEstoque(&erro, filtro, saldos)) return Falha(erro);
    return erro.GetHr();
}

int32_t CQHAtualizaDadosVelmo::GetLogoFilial(uint32_t filial, _REG_QH_LISTA_BYTESPS* bytes) {
    Zera(bytes);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) return Falha(erro);
    T_Lista<unsigned char> logo;
    if (!conexao.GetLogoFilial(&erro, filial, &logo)) return Falha(erro);
    const int quantidade = logo.GetQuantidade();
    // A branch without a logo is a success with no bytes; the cleared record is already the right
    // answer.
    if (quantidade <= 0) return 0;
    // The array passes to the caller, who frees it with LiberaLista. With nothrow a failed
    // allocation comes back as HR_SEM_MEMORIA instead of an exception.
    auto* array = new (std::nothrow) uint8_t[quantidade];
    if (array == nullptr) return HR_SEM_MEMORIA;
    for (int i = 0; i < quantidade; ++i) array[i] = logo.GetRef(i);
    bytes->Lista = array;
    bytes->Quantidade = static_cast<uint32_t>(quantidade);
    return 0;
}
