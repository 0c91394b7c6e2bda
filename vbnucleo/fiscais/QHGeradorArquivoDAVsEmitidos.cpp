/*
 * Writes the signed file of the DAVs of a period for one ECF. GerarArquivo reads the filial,
 * builds the D1 line, then gathers one D2 per DAV and one D3 per item in separate lists, which it
 * sorts, joins after D1 and closes with a D9 that counts them. GravarArquivo signs and saves the
 * result. A single ok flag carries the first failure past the remaining steps, so nothing is
 * written from incomplete data. OnInicializa must have loaded the layouts before.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoDAVsEmitidos.h"

#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/ResultadoGeradorPAF.h"
#include "vbnucleo/geradores/ArquivoAssinado.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace {

// The stored-and-cancelled bit, as the registers file tests it: a stored item
// cancelled later keeps its stored bit too (situation 5).
bool ItemCancelado(const CQHDadosPVDAVItem& item) {
    return (item.GetSituacaoItem() & CQHDadosPVDAVItem::kSituacaoItemGravadoCancelado) != 0;
}

// Each pair is a field id and its width. The order here must match the order of the calls that
// build the line, because CLinhaRegistroPAF throws on an id out of turn.
constexpr CampoPAF kD1[] = {{1001, 2}, {1002, 14}, {1003, 14}, {1004, 14}, {1005, 50}};
constexpr CampoPAF kD2[] = {{2001, 2},  {2002, 14}, {2003, 20}, {2004, 1}, {2005, 7},  {2006, 20},
                            {2007, 20}, {2008, 6},  {2009, 13}, {2010, 8}, {2011, 30}, {2012, 8},
                            {2013, 6},  {2014, 3},  {2015, 40}, {2016, 14}};
// The DAV's sequential number is the sort key of the D2 lines. It is written zero-filled, so
// comparing it as text gives the numeric order: "0000000000009" comes before "0000000000010".
constexpr CampoPAF kOrdemD2[] = {{2009, 13}};
constexpr CampoPAF kD3[] = {{3001, 2}, {3002, 13}, {3003, 8}, {3004, 3}, {3005, 14}, {3006, 100},
                            {3007, 7}, {3008, 3},  {3009, 8}, {3010, 8}, {3011, 8},  {3012, 14},
                            {3013, 1}, {3014, 4},  {3015, 1}, {3016, 1}, {3017, 1}};
// Sorted by DAV number and then by item position, which keeps the items of one DAV together and in
// sequence.
constexpr CampoPAF kOrdemD3[] = {{3002, 13}, {3004, 3}};
constexpr CampoPAF kD9[] = {{4001, 2}, {4002, 14}, {4003, 14}, {4004, 6}, {4005, 6}};
constexpr CampoPAF kEAD[] = {{5001, 3}, {5002, 256}};

}  // namespace

long CQHGeradorArquivoDAVsEmitidos::OnInicializa() {
    // Carrega empties a layout before filling it, so initialising again does not double its
    // fields.
    CLinhaRegistroPAF::Carrega(m_leiauteD1, kD1);
    CLinhaRegistroPAF::Carrega(m_leiauteD2, kD2);
    CLinhaRegistroPAF::Carrega(m_ordemD2, kOrdemD2);
    CLinhaRegistroPAF::Carrega(m_leiauteD3, kD3);
    CLinhaRegistroPAF::Carrega(m_ordemD3, kOrdemD3);
    CLinhaRegistroPAF::Carrega(m_leiauteD9, kD9);
    CLinhaRegistroPAF::Carrega(m_leiauteEAD, kEAD);
    return 0;
}

std::string CQHGeradorArquivoDAVsEmitidos::GetNomeArquivo() {
    // Depends on the period GerarArquivo stored, so the name is meaningful only after it. The same
    // period gives the same name, and a new run then replaces the earlier file.
    return ConcatenaCaminho("DAV_Emitidos_" + CQHDataEx(m_dataInicial).FormataDataAAAAMMDD() + "_" +
                                CQHDataEx(m_dataFinal).FormataDataAAAAMMDD() + ".txt",
                            GetDiretorioDestino());
}

bool CQHGeradorArquivoDAVsEmitidos::Acrescenta(Linhas& linhas, const CLinhaRegistroPAF& linha) {
    return AcrescentaLinhaPAF(GetConexoes(), linhas, linha);
}

bool CQHGeradorArquivoDAVsEmitidos::GerarArquivo(const CQHDadosEmissorECF& ecf,
                                                 const T_Lista<CQHDadosPVDAV>& davs,
                                                 uint32_t dataInicial, uint32_t dataFinal) {
    // The caller's objects are only borrowed, for the CarregarCampos methods to reach; both
    // pointers are cleared at the end so that none outlives the call.
    m_ecf = &ecf;
    m_davs = &davs;
    m_dataInicial = dataInicial;
    m_dataFinal = dataFinal;
    Linhas linhas, d2, d3;
    // The filial comes first because the D1, D2 and D9 lines all take fields from m_filial.
    bool ok = GetConexoes()->LeBufferFilial(ecf.GetPonteiroFilial(), &m_filial) >= 0 &&
              CarregarCamposD1(linhas);
    for (int i = 0; ok && i < davs.GetQuantidade(); ++i) {
        ok = CarregarCamposD2(d2, i);
        for (int j = 0; ok && j < davs.GetRef(i).GetQuantidadeItem(); ++j)
            ok = CarregarCamposD3(d3, i, j);
    }
    if (ok) {
        // Sorted apart and before joining, so that every D2 stays ahead of the D3 lines.
        Ordena(m_ordemD2, m_leiauteD2, d2);
        Ordena(m_ordemD3, m_leiauteD3, d3);
        linhas.insert(linhas.end(), d2.begin(), d2.end());
        linhas.insert(linhas.end(), d3.begin(), d3.end());
        // The counts leave out D1 and D9 themselves. Two DAVs with three items and one item give 2
        // and 4 here, in a list of eight lines.
        ok = CarregarCamposD9(linhas, static_cast<int>(d2.size()), static_cast<int>(d3.size())) &&
             GravarArquivo(linhas);
    }
    m_ecf = nullptr;
    m_davs = nullptr;
    return ok;
}

bool CQHGeradorArquivoDAVsEmitidos::CarregarCamposD1(Linhas& linhas) {
    CLinhaRegistroPAF linha(m_leiauteD1, "D1");
    linha.Texto(1001, "D1")
        .Digitos(1002, m_filial.GetCnpjCpf())
        .Digitos(1003, m_filial.GetInscricaoEstadual())
        .Digitos(1004, m_filial.GetInscricaoMunicipal())
        .Texto(1005, m_filial.GetRazaoSocial());
    return Acrescenta(linhas, linha);
}

bool CQHGeradorArquivoDAVsEmitidos::CarregarCamposD2(Linhas& linhas, int indice) {
    const CQHDadosPVDAV& dav = m_davs->GetRef(indice);
    // A DAV without a client has a blank name and 14 zeros, never a failed
    // file.
    CQHDadosCliente cliente;
    // Only a pointer of 0 skips the read; a client that is named but cannot be read fails the
    // file.
    if (dav.GetPonteiroCliente() != 0 &&
        GetConexoes()->LeBufferCliente(dav.GetPonteiroCliente(), &cliente) < 0) {
        return false;
    }
    CLinhaRegistroPAF linha(m_leiauteD2, "D2");
    // The ECF fields repeat on every D2 line; only those taken from the DAV and its client differ.
    linha.Texto(2001, "D2")
        .Digitos(2002, m_filial.GetCnpjCpf())
        .Texto(2003, m_ecf->GetNumeroSerial())
        .Caractere(2004, static_cast<char>(m_ecf->GetMFAdicional()))
        .Texto(2005, m_ecf->GetTipo())
        .Texto(2006, m_ecf->GetMarca())
        .Texto(2007, m_ecf->GetModelo())
        .Numero(2008, dav.GetNumeroCOOCNF())
        .Numero(2009, dav.GetNumeroSequencial())
        .Data(2010, dav.GetDataGravacao())
        .Texto(2011, dav.GetTitulo())
        .Valor(2012, dav.GetVlrTotalAPagar(), 2)
        .Numero(2013, dav.GetNumeroCOOCF())
        .Numero(2014, m_ecf->GetNroCaixa())
        .Texto(2015, cliente.GetNome())
        .DigitosPreenchidos(2016, cliente.GetCnpjCpf());
    return Acrescenta(linhas, linha);
}

bool CQHGeradorArquivoDAVsEmitidos::CarregarCamposD3(Linhas& linhas, int indiceDAV, int indice) {
    const CQHDadosPVDAV& dav = m_davs->GetRef(indiceDAV);
    const CQHDadosPVDAVItem& item = dav.GetRefItem(indice);
    CQHBufferDados* c = GetConexoes();
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    // The product must be read first: it holds the pointer to the unit. The || leaves the unit
    // unread when the product fails.
    if (c->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 1) < 0 ||
        c->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) {
        return false;
    }
    // Values are written without a decimal point, so these two counts also go into fields 3016 and
    // 3017 for a reader to place it. A quantity of 1.5 with three decimals becomes "0001500" in
    // its seven positions.
    const int casasUnidade = unidade.GetCasasDecimais();
    const int casasPreco = produto.GetCasasDecimaisValorUnitario();
    const char situacao = static_cast<char>(item.GetSituacaoTributaria());
    // Only these two situations carry a rate. With 'T' a rate of 18 is written "1800"; another
    // situation writes "0000", whatever rate the item holds.
    const bool comAliquota = situacao == 'T' || situacao == 'S';
    CLinhaRegistroPAF linha(m_leiauteD3, "D3");
    // Items are numbered from 1 in the order the DAV holds them. Cancelled ones are written too
    // and keep their number, told apart only by the "S" in field 3015, so they count in the D9
    // total as well.
    linha.Texto(3001, "D3")
        .Numero(3002, dav.GetNumeroSequencial())
        .Data(3003, item.GetDataInclusao())
        .Numero(3004, indice + 1)
        .Texto(3005, produto.GetCodigoProdutoServicoVelmo())
        .Texto(3006, produto.GetNomeProdutoServico())
        .Valor(3007, item.GetQuantidade(), casasUnidade)
        .Texto(3008, unidade.GetCodigo())
        .Valor(3009, item.GetVlrUnitario(), casasPreco)
        .Valor(3010, item.GetVlrDescontoUnitario(), casasPreco)
        .Valor(3011, CyDe(0), casasPreco)
        .Valor(3012, item.GetVlrTotalItem(), casasPreco)
        .Caractere(3013, situacao)
        .Valor(3014, comAliquota ? item.GetAliquota() : CyDe(0), 2)
        .Texto(3015, ItemCancelado(item) ? "S" : "N")
        .Numero(3016, casasUnidade)
        .Numero(3017, casasPreco);
    return Acrescenta(linhas, linha);
}

bool CQHGeradorArquivoDAVsEmitidos::CarregarCamposD9(Linhas& linhas, int quantidadeD2,
                                                     int quantidadeD3) {
    CLinhaRegistroPAF linha(m_leiauteD9, "D9");
    linha.Texto(4001, "D9")
        .Digitos(4002, m_filial.GetCnpjCpf())
        .Texto(4003, m_filial.GetInscricaoEstadual())
        .Numero(4004, quantidadeD2)
        .Numero(4005, quantidadeD3);
    return Acrescenta(linhas, linha);
}

bool CQHGeradorArquivoDAVsEmitidos::GravarArquivo(const Linhas& linhas) {
    std::string conteudo;
    // The whole content is put together in memory first, because the signature covers all of it.
    EscreveLinhas(conteudo, linhas);
    // Signed before it takes the fiscal name: a failed signature keeps the
    // previous file.
    if (!GravaArquivoAssinado(GetNomeArquivo(), conteudo)) {
        FalhaGravacaoPAF(GetConexoes());
        return false;
    }
    return true;
}
