/*
 * Builds a DAV report as a list of strings that the caller prints one after another, so the order
 * of the appends is the order on paper. GerarRelatorio writes the notice, title and client, hands
 * a DAV-OS to AdicionaInformacoesDAVOS, then adds items and totals. Some strings hold several
 * printed lines and carry their line ends, while item lines carry none. Every lookup goes through
 * the data connection, and a negative result ends the report with false.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerDAV.h"

#include <cstdio>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"

namespace {

// Width of an item line. GetLinhaItem gives the description whatever the two value columns leave
// of it.
constexpr int kLargura = 48;
// A bit mask, not a status value: status 6 (4 + 2) counts as cancelled, status 1 does not.
constexpr BYTE kItemCancelado = 4;

// Pads with zeros to 13 digits, so 42 becomes 0000000000042. A longer number is not cut, and 32
// bytes hold any 64-bit value with its sign.
std::string Numero13(int64_t numero) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%013lld", static_cast<long long>(numero));
    return texto;
}

}  // namespace

// Turns the amounts into text fields of 8 and 10 characters and leaves the layout to the text
// overload. A quantity of 1234.5678 fills its 8 characters as 1234,567, losing the last decimal.
std::string CQHGeradorRelGerDAV::GetLinhaItem(const std::string& descricao, CY quantidade, CY valor,
                                              BYTE situacao) {
    return GetLinhaItem(descricao, MontaCampoValor(4, 8, quantidade), MontaCampoValor(2, 10, valor),
                        (situacao & kItemCancelado) != 0);
}

// Builds the line from the right: the value columns are formatted first, and their length decides
// the room for the description. With 20 characters of values, 28 remain; the 10 of "-CANCELADO"
// leave 18 for a cancelled item's text.
std::string CQHGeradorRelGerDAV::GetLinhaItem(const std::string& descricao,
                                              const std::string& quantidade,
                                              const std::string& valor, bool cancelado) {
    const std::string direita =
        FormataTexto(kFormatoColunasItem, quantidade.c_str(), valor.c_str());
    const int esquerda = kLargura - static_cast<int>(direita.size());
    const std::string sufixo = cancelado ? kCancelado : "";
    // The floor of zero matters because a negative count cast to size_t would become huge, and
    // substr would then keep the whole description.
    const int corte = std::max(0, esquerda - static_cast<int>(sufixo.size()));
    return MontaCampoTexto(descricao.substr(0, static_cast<size_t>(corte)) + sufixo, esquerda) +
           direita;
}

bool CQHGeradorRelGerDAV::GerarRelatorio(const CQHDadosCupomNaoFiscal& documento,
                                         std::vector<std::string>& linhas) {
    linhas.clear();
    linhas.push_back(QuebraTextoEmLinhas(kAvisoLegal));
    linhas.push_back(GetQuebraLinha());
    linhas.push_back(CentralizaTexto48(documento.GetTitulo(), '-'));
    const std::string fim = GetQuebraLinha();
    // One string holds three printed lines. The label alone tells a DAV from a DAV-OS here.
    linhas.push_back(FormataTexto(kFormatoNumeroCliente, documento.GetEhDAVOS() ? kDAVOS : kDAV,
                                  Numero13(documento.GetNumeroSequencial()).c_str(), fim.c_str(),
                                  documento.GetNomeCliente().c_str(), fim.c_str(),
                                  documento.GetCPFCNPJCliente().c_str(), fim.c_str()));
    if (documento.GetEhDAVOS() && !AdicionaInformacoesDAVOS(documento.GetInfoOS(), linhas))
        return false;
    // Without items the report ends here successfully, with no item heading, totals or
    // authentication notice.
    if (documento.GetQuantidadeCupomNaoFiscalItem() == 0) return true;
    linhas.push_back(CentralizaTexto48(kItens, '-'));
    // The headings pass through the same layout as the items, which keeps them above their
    // columns.
    linhas.push_back(GetLinhaItem(kDescricao, kQuantidade, kValorTotal, false));
    linhas.push_back(MontaLinhaSeparadora());
    for (int i = 0; i < documento.GetQuantidadeCupomNaoFiscalItem(); ++i) {
        const CQHDadosCupomNaoFiscalItem& item = documento.GetRefCupomNaoFiscalItem(i);
        linhas.push_back(GetLinhaItem(item.GetNome(), item.GetQuantidade(), item.GetValorFinal(),
                                      item.GetSituacaoItem()));
    }
    linhas.push_back(MontaLinhaSeparadora());
    // Two decimals with thousands points, cut and not rounded: 1234.5678 prints as 1.234,56.
    linhas.push_back(FormataTexto(
        kFormatoDescontos, FormataValorCasas(2, documento.GetVlrDescontos()).c_str(), fim.c_str()));
    linhas.push_back(FormataTexto(
        kFormatoTotal, FormataValorCasas(2, documento.GetVlrTotalAPagar()).c_str(), fim.c_str()));
    linhas.push_back(QuebraTextoEmLinhas(kAvisoAutenticacao));
    return true;
}

// Adds the repaired object, then the replaced DAVs if there are any. Brand and model are read
// before either object layout, since both print them. The first failed read returns false, leaving
// the headings already added in the list.
bool CQHGeradorRelGerDAV::AdicionaInformacoesDAVOS(const CQHDadosPVDAVInfoOS& info,
                                                   std::vector<std::string>& linhas) {
    CQHBufferDados* c = GetConexoes();
    linhas.push_back(CentralizaTexto48(kObjetoConserto, '-'));
    // Number zero means no brand or model: the text stays empty and the call succeeds. Only a
    // negative read result is a failure.
    auto descricaoMarcaModelo = [c](uint32_t numero, std::string& descricao) {
        descricao.clear();
        if (numero == 0) return true;
        CQHDadosMarcaModelo registro;
        if (c->LeMarcaModelo(numero, &registro) < 0) return false;
        descricao = registro.GetDescricao();
        return true;
    };
    std::string marca, modelo;
    if (!descricaoMarcaModelo(info.GetPonteiroMarca(), marca) ||
        !descricaoMarcaModelo(info.GetPonteiroModelo(), modelo)) {
        return false;
    }
    const std::string fim = GetQuebraLinha();
    if (info.GetTipoItemConserto() == CQHDadosPVDAVInfoOS::kConsertoVeiculo) {
        linhas.push_back(FormataTexto(kFormatoVeiculo, info.GetPlaca().c_str(), fim.c_str(),
                                      static_cast<int>(info.GetAno()), fim.c_str(), marca.c_str(),
                                      fim.c_str(), modelo.c_str(), fim.c_str(),
                                      info.GetRenavam().c_str(), fim.c_str()));
    } else {
        std::string descricao;
        // An equipment order with no equipment number falls through to the product, as does any
        // other non-vehicle type. When the product key is zero too, the description prints empty.
        if (info.GetTipoItemConserto() == CQHDadosPVDAVInfoOS::kConsertoEquipamento &&
            info.GetPonteiroEquipamento() != 0) {
            CQHDadosEquipamento equipamento;
            if (c->LeEquipamento(info.GetPonteiroEquipamento(), &equipamento) < 0) return false;
            descricao = equipamento.GetDescricao();
        } else if (info.GetPonteiroProdutoChave() != 0) {
            CQHDadosProdutoServico produto;
            if (c->LeBufferProdutoServico(info.GetPonteiroProdutoChave(), &produto, 1) < 0)
                return false;
            descricao = produto.GetNomeProdutoServico();
        }
        linhas.push_back(FormataTexto(kFormatoObjeto, descricao.c_str(), fim.c_str(), marca.c_str(),
                                      fim.c_str(), modelo.c_str(), fim.c_str(),
                                      info.GetNumeroSerie().c_str(), fim.c_str()));
    }
    // A zero key means this order replaces nothing, and the whole section is left out, heading
    // included.
    if (info.GetChaveCompostaSubstituido() != 0) {
        linhas.push_back(CentralizaTexto48(kDAVAnteriores, '-'));
        T_Lista<int64_t> substituidos;
        if (c->BuscaListaDAVsSubstituidos(info.GetChaveCompostaSubstituido(), &substituidos) < 0)
            return false;
        for (int i = 0; i < substituidos.GetQuantidade(); ++i) {
            // Number and line end are separate entries, so two replaced DAVs add four strings to
            // the list.
            linhas.push_back(Numero13(substituidos.Get(i)));
            linhas.push_back(GetQuebraLinha());
        }
    }
    return true;
}
