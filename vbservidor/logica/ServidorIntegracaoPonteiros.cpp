/*
 * Turns a code into a position, or a position into a code, by filling a zeroed filter with the
 * known key, running one search through GetConexoes and reading the first record of the list. The
 * functions ending in QH return the search's status and deliver the position apart, so an unknown
 * code shows as a non-negative status with position 0. Those ending in Velmo return 1 or 0 and
 * fold failure and absence together. Equipment and brand/model read the record directly in that
 * second direction. Zero means no record both ways and never reaches the facade.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// Translation between local positions of master records and the ERP's codes,
// through the object's facade; nothing is cached here.

#include <cstring>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"

namespace {

// F must be a plain struct, since its bytes are overwritten without running a constructor. Fields
// a caller does not set therefore reach the search as zero, not as stack leftovers.
template <class F>
F Zerado() {
    F filtro;
    std::memset(&filtro, 0, sizeof filtro);
    return filtro;
}

// ERP code -> position: the search's status, the first record's position.
template <class R, class Busca, class Resposta>
long PorCodigo(uint32_t codigo, uint32_t* ponteiro, Busca busca, Resposta resposta) {
    *ponteiro = 0;
    // A missing code is not an error: the caller gets status 0 and position 0, and busca is not
    // run. The output was cleared first, so it is 0 on each path that finds nothing, failures
    // included.
    if (codigo == 0) return 0;
    T_Lista<R> lista;
    const long status = busca(&lista);
    // An empty list is no failure either: the status is passed on and the position stays 0. When
    // several records match, only the first one counts.
    if (status >= 0 && lista.GetQuantidade() > 0) *ponteiro = resposta(lista.GetRef(0));
    return status;
}

// Position -> ERP code: 1 when the search found a record.
template <class R, class Busca, class Resposta>
int PorPosicao(uint32_t ponteiro, Busca busca, Resposta resposta) {
    // resposta is the one place that writes the caller's outputs, and it runs only after a record
    // was found. Outputs are therefore to be read only when the return is 1.
    if (ponteiro == 0) return 0;
    T_Lista<R> lista;
    // A negative status and an empty list both become 0 here, so the reason for a failed search
    // does not reach the caller.
    if (busca(&lista) < 0 || lista.GetQuantidade() == 0) return 0;
    resposta(lista.GetRef(0));
    return 1;
}

}  // namespace

// The code is searched together with tipo, so the same code under another tipo is another search.
// Only a zero codigo skips the search; tipo is passed as given.
long CServidorIntegracao::GetPonteiroTabelaPrecoQH(uint32_t codigo, uint8_t tipo,
                                                   uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_TABELA_PRECOPS>();
    filtro.PonteiroVelmoTabelaPreco = codigo;
    filtro.TipoProdutoServico = tipo;
    // The template argument fixes the list type the search must fill. Capturing filtro by
    // reference is enough because PorCodigo runs the lambda before it returns, while the local
    // filter is still alive.
    return PorCodigo<CQHDadosTabelaPreco>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaTabelasPreco(filtro, l, 1); },
        [](const auto& r) { return r.GetPonteiroTabelaPreco(); });
}

long CServidorIntegracao::GetPonteiroClienteQH(uint32_t codigo, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_CLIENTEPS>();
    // The filter has a field for each direction: PonteiroVelmoCliente searches by the ERP's code,
    // PonteiroCliente by the local position. Setting the wrong one would search for a code as if
    // it were a position.
    filtro.PonteiroVelmoCliente = codigo;
    return PorCodigo<CQHDadosCliente>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaClientes(filtro, l); },
        [](const auto& r) { return r.GetPonteiroCliente(); });
}

long CServidorIntegracao::GetPonteiroVendedorQH(uint32_t codigo, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_VENDEDORPS>();
    filtro.PonteiroVelmoVendedor = codigo;
    return PorCodigo<CQHDadosVendedor>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaVendedores(filtro, l); },
        [](const auto& r) { return r.GetPonteiroVendedor(); });
}

long CServidorIntegracao::GetPonteiroFilialQH(uint32_t codigo, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_FILIALPS>();
    filtro.PonteiroVelmoFilial = codigo;
    // Set in both branch lookups. Keep the two alike, so that a code and its position are resolved
    // with the same search options.
    filtro.TodasFiliais = 1;
    return PorCodigo<CQHDadosFilial>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaFiliais(filtro, l); },
        [](const auto& r) { return r.GetPonteiroFilial(); });
}

long CServidorIntegracao::GetPonteiroFormaPagtoQH(uint32_t codigo, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_FORMA_PAGAMENTOPS>();
    filtro.PonteiroVelmoFormaPagto = codigo;
    return PorCodigo<CQHDadosFormaPagto>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaFormasPagto(filtro, l); },
        [](const auto& r) { return r.GetPonteiroFormaPagto(); });
}

long CServidorIntegracao::GetPonteiroEmissorQH(uint32_t codigo, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_EMISSOR_ECFPS>();
    filtro.PonteiroVelmoECF = codigo;
    return PorCodigo<CQHDadosEmissorECF>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaEmissorECF(filtro, l, 1); },
        [](const auto& r) { return r.GetPonteiroECF(); });
}

long CServidorIntegracao::GetPonteiroCondicaoPagtoQH(uint32_t codigo, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS>();
    filtro.PonteiroVelmoCondicaoPagto = codigo;
    return PorCodigo<CQHDadosCondicaoPagto>(
        codigo, ponteiro,
        [&](auto* l) { return GetConexoes()->BuscaCondicaoPagto(filtro, l, 1); },
        [](const auto& r) { return r.GetPonteiroCondicaoPagto(); });
}

// An item is found by its code plus three grade values, so code 120 with grades 1, 0, 0 and with
// 2, 0, 0 are two different searches. Zero grades go into the filter as they are; only a zero
// codigo ends the lookup early.
long CServidorIntegracao::GetPonteiroProdutoServicoQH(uint8_t tipo, uint32_t codigo,
                                                      uint16_t grade1, uint16_t grade2,
                                                      uint16_t grade3, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_PRODUTO_SERVICOPS>();
    filtro.PonteiroVelmoProdutoServico = codigo;
    filtro.PonteiroVelmoItemGrade1 = grade1;
    filtro.PonteiroVelmoItemGrade2 = grade2;
    filtro.PonteiroVelmoItemGrade3 = grade3;
    filtro.TipoProdutoServico = tipo;
    return PorCodigo<CQHDadosProdutoServico>(
        codigo, ponteiro,
        [&](auto* l) { return GetConexoes()->BuscaProdutoServico(filtro, l, 1); },
        [](const auto& r) { return r.GetPonteiroProdutoServicoChave(); });
}

long CServidorIntegracao::GetPonteiroEquipamentoQH(uint32_t codigo, uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_EQUIPAMENTOPS>();
    filtro.PonteiroVelmoEquipamento = codigo;
    return PorCodigo<CQHDadosEquipamento>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaEquipamentos(filtro, l); },
        [](const auto& r) { return r.GetPonteiroEquipamento(); });
}

// As with price tables, tipo is part of the search. The way back needs no tipo, because the
// position alone selects the record.
long CServidorIntegracao::GetPonteiroMarcaModeloQH(uint8_t tipo, uint32_t codigo,
                                                   uint32_t* ponteiro) {
    auto filtro = Zerado<_REG_QH_FILTRO_MARCA_MODELOPS>();
    filtro.PonteiroVelmo = codigo;
    filtro.Tipos = tipo;
    return PorCodigo<CQHDadosMarcaModelo>(
        codigo, ponteiro, [&](auto* l) { return GetConexoes()->BuscaMarcaModelo(filtro, l); },
        [](const auto& r) { return r.GetPonteiroMarcaModelo(); });
}

// Here the lambda writes *codigo itself, as PorPosicao knows nothing of the output's type or
// number. That lets the product lookup fill four outputs through the same helper.
int CServidorIntegracao::GetPonteiroTabelaPrecoVelmo(uint32_t ponteiro, uint32_t* codigo) {
    auto filtro = Zerado<_REG_QH_FILTRO_TABELA_PRECOPS>();
    filtro.PonteiroTabelaPreco = ponteiro;
    return PorPosicao<CQHDadosTabelaPreco>(
        ponteiro, [&](auto* l) { return GetConexoes()->BuscaTabelasPreco(filtro, l, 1); },
        [&](const auto& r) { *codigo = r.GetPonteiroVelmoTabelaPreco(); });
}

int CServidorIntegracao::GetPonteiroClienteVelmo(uint32_t ponteiro, uint32_t* codigo) {
    auto filtro = Zerado<_REG_QH_FILTRO_CLIENTEPS>();
    filtro.PonteiroCliente = ponteiro;
    return PorPosicao<CQHDadosCliente>(
        ponteiro, [&](auto* l) { return GetConexoes()->BuscaClientes(filtro, l); },
        [&](const auto& r) { *codigo = r.GetPonteiroVelmoCliente(); });
}

int CServidorIntegracao::GetPonteiroVendedorVelmo(uint32_t ponteiro, uint32_t* codigo) {
    auto filtro = Zerado<_REG_QH_FILTRO_VENDEDORPS>();
    filtro.PonteiroVendedor = ponteiro;
    return PorPosicao<CQHDadosVendedor>(
        ponteiro, [&](auto* l) { return GetConexoes()->BuscaVendedores(filtro, l); },
        [&](const auto& r) { *codigo = r.GetPonteiroVelmoVendedor(); });
}

int CServidorIntegracao::GetPonteiroFilialVelmo(uint32_t ponteiro, uint32_t* codigo) {
    auto filtro = Zerado<_REG_QH_FILTRO_FILIALPS>();
    filtro.PonteiroFilial = ponteiro;
    filtro.TodasFiliais = 1;
    return PorPosicao<CQHDadosFilial>(
        ponteiro, [&](auto* l) { return GetConexoes()->BuscaFiliais(filtro, l); },
        [&](const auto& r) { *codigo = r.GetPonteiroVelmoFilial(); });
}

// The code and the three grades belong together, so all four are cleared first and a return of 0
// leaves no mixture of old and new values.
int CServidorIntegracao::GetPonteiroProdutoServicoVelmo(uint32_t ponteiro, uint32_t* codigo,
                                                        uint16_t* grade1, uint16_t* grade2,
                                                        uint16_t* grade3) {
    *codigo = 0;
    *grade1 = *grade2 = *grade3 = 0;
    auto filtro = Zerado<_REG_QH_FILTRO_PRODUTO_SERVICOPS>();
    filtro.PonteiroProdutoServicoChave = ponteiro;
    return PorPosicao<CQHDadosProdutoServico>(
        ponteiro, [&](auto* l) { return GetConexoes()->BuscaProdutoServico(filtro, l, 1); },
        [&](const auto& r) {
            *codigo = r.GetPonteiroVelmoProdutoServico();
            *grade1 = r.GetPonteiroVelmoItemGrade1();
            *grade2 = r.GetPonteiroVelmoItemGrade2();
            *grade3 = r.GetPonteiroVelmoItemGrade3();
        });
}

int CServidorIntegracao::GetPonteiroCondicaoPagtoVelmo(uint32_t ponteiro, uint32_t* codigo) {
    auto filtro = Zerado<_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS>();
    filtro.PonteiroCondicaoPagto = ponteiro;
    return PorPosicao<CQHDadosCondicaoPagto>(
        ponteiro, [&](auto* l) { return GetConexoes()->BuscaCondicaoPagto(filtro, l, 1); },
        [&](const auto& r) { *codigo = r.GetPonteiroVelmoCondicaoPagto(); });
}

int CServidorIntegracao::GetPonteiroFormaPagtoVelmo(uint32_t ponteiro, uint32_t* codigo) {
    auto filtro = Zerado<_REG_QH_FILTRO_FORMA_PAGAMENTOPS>();
    filtro.PonteiroFormaPagto = ponteiro;
    return PorPosicao<CQHDadosFormaPagto>(
        ponteiro, [&](auto* l) { return GetConexoes()->BuscaFormasPagto(filtro, l); },
        [&](const auto& r) { *codigo = r.GetPonteiroVelmoFormaPagto(); });
}

// Reads by position instead of searching, so there is no list to test and the read's status alone
// decides. The output is cleared first and is 0 on both early exits.
int CServidorIntegracao::GetPonteiroEquipamentoVelmo(uint32_t ponteiro, uint32_t* codigo) {
    *codigo = 0;
    if (ponteiro == 0) return 0;
    CQHDadosEquipamento equipamento;
    if (GetConexoes()->LeEquipamento(ponteiro, &equipamento) < 0) return 0;
    *codigo = equipamento.GetPonteiroVelmoEquipamento();
    // The return tells that the record was read, not that it has a code: a record whose ERP code
    // is 0 still gives 1.
    return 1;
}

int CServidorIntegracao::GetPonteiroMarcaModeloVelmo(uint32_t ponteiro, uint32_t* codigo) {
    *codigo = 0;
    if (ponteiro == 0) return 0;
    CQHDadosMarcaModelo marca;
    // Any negative status, whatever its cause, is answered as not found.
    if (GetConexoes()->LeMarcaModelo(ponteiro, &marca) < 0) return 0;
    *codigo = marca.GetPonteiroVelmoMarcaModelo();
    return 1;
}
