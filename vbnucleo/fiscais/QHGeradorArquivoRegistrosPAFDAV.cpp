// The D records of the PAF registers file: DAVs, their items and changes.

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"

namespace {

// Builds the D2, D3 and D4 lines for the DAVs recorded in the requested period at one branch.
// AdicionaLinhasD fetches the DAVs and loads the six layouts. It then walks the DAVs, adding one
// D2 line per DAV, one D3 line per item and one D4 line per logged change. The lines gather in
// m_D2, m_D3 and m_D4 and are sorted once the walk is over. The layouts are shared members, so
// they must be loaded before a line is built and emptied only after the sort. A read that fails on
// the way makes the whole step return false.
constexpr uint8_t kTiposDAV = 6;  // DAV and DAV-OS
constexpr uint16_t kLeituraDAV = 645;
// A bit mask, tested with &: an item that carries other situation bits as well still counts as
// cancelled.
constexpr uint8_t kItemCancelado = CQHDadosPVDAVItem::kSituacaoItemGravadoCancelado;

// Pairs of field number and width, in the order the fields take on the line. AdicionaLinhasD2
// fills them by these same numbers, so a number changed here must change there too.
constexpr CampoPAF kD2[] = {{6001, 2},  {6002, 14}, {6003, 20}, {6004, 1}, {6005, 7},  {6006, 20},
                            {6007, 20}, {6008, 6},  {6009, 13}, {6010, 8}, {6011, 30}, {6012, 8},
                            {6013, 6},  {6014, 3},  {6015, 40}, {6016, 14}};
// The sort key repeats an entry of kD2 with the same width, here the DAV number.
constexpr CampoPAF kOrdemD2[] = {{6009, 13}};
// The last two fields, 7016 and 7017, carry the decimal places used for the quantity and for the
// prices of the same line.
constexpr CampoPAF kD3[] = {{7001, 2}, {7002, 13}, {7003, 8}, {7004, 3}, {7005, 14}, {7006, 100},
                            {7007, 7}, {7008, 3},  {7009, 8}, {7010, 8}, {7011, 8},  {7012, 14},
                            {7013, 1}, {7014, 4},  {7015, 1}, {7016, 1}, {7017, 1}};
// DAV number first, then item number, so the items of a DAV stay together and in sequence.
constexpr CampoPAF kOrdemD3[] = {{7002, 13}, {7004, 3}};
// Follows kD3 from the product code on, but has the time of the change in place of the item number
// and one more field, 8018, for the kind of change.
constexpr CampoPAF kD4[] = {{8001, 2}, {8002, 13}, {8003, 8}, {8004, 6}, {8005, 14}, {8006, 100},
                            {8007, 7}, {8008, 3},  {8009, 8}, {8010, 8}, {8011, 8},  {8012, 14},
                            {8013, 1}, {8014, 4},  {8015, 1}, {8016, 1}, {8017, 1},  {8018, 1}};
// Within a DAV the changes sort by date and then by time.
constexpr CampoPAF kOrdemD4[] = {{8002, 13}, {8003, 8}, {8004, 6}};

}  // namespace

// Turns the logged kind of change into the letter of field 8018. The values are matched whole, not
// as bits: 3 gives a blank, not a mix of 'I' and 'A'.
char CQHGeradorArquivoRegistrosPAF::GetTipoAlteracao(uint8_t tipo) {
    switch (tipo) {
        case 1:
            return 'I';
        case 2:
            return 'A';
        case 4:
            return 'E';
        default:
            return ' ';
    }
}

// Returns true with no lines added when the period has no DAV. The sort and the emptying of the
// layouts are reached only when each DAV was written without a failure.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasD() {
    _REG_QH_FILTRO_PVDAVPS filtro{};
    filtro.DataInicialGravacao = m_parametros->DataInicial;
    filtro.DataFinalGravacao = m_parametros->DataFinal;
    filtro.PonteiroFilial = m_parametros->PonteiroFilial;
    filtro.TiposPVDAV = kTiposDAV;
    T_Lista<CQHDadosPVDAV> davs;
    // The search comes before the layouts are loaded, so a failed search leaves them untouched.
    if (!Confere(GetConexoes()->BuscaPVDAV(filtro, &davs, kLeituraDAV), OperacaoAcesso_BuscaPVDAV))
        return false;
    // Each line is built against its layout, so this loading has to come before the loop below.
    CLinhaRegistroPAF::Carrega(m_leiauteD2, kD2);
    CLinhaRegistroPAF::Carrega(m_ordemD2, kOrdemD2);
    CLinhaRegistroPAF::Carrega(m_leiauteD3, kD3);
    CLinhaRegistroPAF::Carrega(m_ordemD3, kOrdemD3);
    CLinhaRegistroPAF::Carrega(m_leiauteD4, kD4);
    CLinhaRegistroPAF::Carrega(m_ordemD4, kOrdemD4);
    for (int i = 0; i < davs.GetQuantidade(); ++i) {
        const CQHDadosPVDAV& dav = davs.GetRef(i);
        // Items and changes go to lists of their own, so the three kinds of line do not mix,
        // whatever the order of these calls.
        if (!AdicionaLinhasD2(dav)) return false;
        for (int j = 0; j < dav.GetQuantidadeItem(); ++j) {
            if (!AdicionaLinhasD3(dav, dav.GetRefItem(j), j)) return false;
        }
        for (int j = 0; j < dav.GetQuantidadeLog(); ++j) {
            if (!AdicionaLinhasD4(dav, dav.GetRefLog(j))) return false;
        }
    }
    // Sorting needs both the key and the full layout, so it must stay ahead of the loop that
    // empties them.
    Ordena(m_ordemD2, m_leiauteD2, m_D2);
    Ordena(m_ordemD3, m_leiauteD3, m_D3);
    Ordena(m_ordemD4, m_leiauteD4, m_D4);
    for (Leiaute* l :
         {&m_leiauteD2, &m_ordemD2, &m_leiauteD3, &m_ordemD3, &m_leiauteD4, &m_ordemD4})
        l->RemoveTodos();
    return true;
}

// Writes the D2 line of a DAV. The printer fields come from the log of the coupon or non-fiscal
// document the DAV ended in, and the buyer from LeComprador, which gets no coupon to fall back on.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasD2(const CQHDadosPVDAV& dav) {
    // A DAV without a client (reference 0) gets blanks and 14 zeros, as R04.
    std::string nome, documento;
    if (!LeComprador(dav.GetPonteiroCliente(), nullptr, nome, documento)) return false;

    CQHDadosEmissorECF ecf;
    bool achado = false;
    // With both numbers at zero no document was issued for the DAV, so the log search is skipped
    // and the printer fields stay blank.
    if (dav.GetNumeroCOOCF() != 0 || dav.GetNumeroCOOCNF() != 0) {
        // The fiscal coupon has precedence. With a coupon number of 0 and a non-fiscal number of
        // 1234, the search is for 1234; with 500 and 1234 it is for 500.
        const uint32_t coo =
            dav.GetNumeroCOOCF() != 0 ? dav.GetNumeroCOOCF() : dav.GetNumeroCOOCNF();
        const uint32_t data =
            dav.GetDataEmissaoCF() != 0 ? dav.GetDataEmissaoCF() : dav.GetDataEmissaoCNF();
        _REG_QH_FILTRO_LOG_COOPS filtro{};
        // Both ends of each range get the same value, which narrows the search to one number on
        // one day.
        filtro.DataInicial = data;
        filtro.DataFinal = data;
        filtro.NumeroCOOInicial = coo;
        filtro.NumeroCOOFinal = coo;
        T_Lista<CQHDadosControleEmissorECF> logs;
        if (!Confere(GetConexoes()->BuscaLogCOO(filtro, &logs), OperacaoAcesso_BuscaLogCOO))
            return false;
        // Finding no log entry is not an error: achado stays false and the line still goes out. A
        // log entry whose printer can't be read does fail the step.
        if (logs.GetQuantidade() > 0) {
            if (GetConexoes()->LeBufferEmissorECF(logs.GetRef(0).GetPonteiroECF(), &ecf, 1) < 0)
                return false;
            achado = true;
        }
    }
    // When achado is false, ecf holds nothing that was read, so each printer field tests it and
    // falls back to an empty text, a blank or 0. The document numbers in 6008 and 6013 come from
    // the DAV and are written either way.
    CLinhaRegistroPAF linha(m_leiauteD2, "D2");
    linha.Texto(6001, "D2")
        .DigitosPreenchidos(6002, m_filial.GetCnpjCpf())
        .Texto(6003, achado ? ecf.GetNumeroSerial() : std::string())
        .Caractere(6004, achado ? static_cast<char>(ecf.GetMFAdicional()) : ' ')
        .Texto(6005, achado ? ecf.GetTipo() : std::string())
        .Texto(6006, achado ? ecf.GetMarca() : std::string())
        .Texto(6007, achado ? ecf.GetModelo() : std::string())
        .Numero(6008, dav.GetNumeroCOOCNF())
        .Numero(6009, dav.GetNumeroSequencial())
        .Data(6010, dav.GetDataGravacao())
        .Texto(6011, dav.GetTitulo())
        .Valor(6012, dav.GetVlrTotalAPagar(), 2)
        .Numero(6013, dav.GetNumeroCOOCF())
        .Numero(6014, achado ? ecf.GetNroCaixa() : 0)
        .Texto(6015, nome)
        .DigitosPreenchidos(6016, documento);
    return Acrescenta(m_D2, linha);
}

// Reads a product and then its unit, for the D3, D4 and R05 lines. The order is fixed, because the
// unit's key comes from the product just read; when the product read fails, && stops before that
// key is used.
bool CQHGeradorArquivoRegistrosPAF::LeProdutoUnidade(uint32_t produtoChave,
                                                     CQHDadosProdutoServico* produto,
                                                     CQHDadosUnidadeMedida* unidade) {
    CQHBufferDados* c = GetConexoes();
    return c->LeBufferProdutoServico(produtoChave, produto, 1) >= 0 &&
           c->LeBufferUnidadeMedida(produto->GetPonteiroUnidadeMedida(), unidade) >= 0;
}

// Writes the D3 line of an item. indice is the item's place in the DAV counted from 0, and the
// line numbers items from 1, so the first item goes out as 1.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasD3(const CQHDadosPVDAV& dav,
                                                     const CQHDadosPVDAVItem& item, int indice) {
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    if (!LeProdutoUnidade(item.GetPonteiroProdutoServicoChave(), &produto, &unidade)) return false;
    // The unit sets the decimals of the quantity and the product those of the prices. Both counts
    // are also written on the line, so they must be the same ones given to Valor.
    const int casasUnidade = unidade.GetCasasDecimais();
    const int casasPreco = produto.GetCasasDecimaisValorUnitario();
    CLinhaRegistroPAF linha(m_leiauteD3, "D3");
    linha.Texto(7001, "D3")
        .Numero(7002, dav.GetNumeroSequencial())
        .Data(7003, item.GetDataInclusao())
        .Numero(7004, indice + 1)
        .Texto(7005, produto.GetCodigoProdutoServicoVelmo())
        .Texto(7006, produto.GetNomeProdutoServicoSemGrade())
        .Valor(7007, item.GetQuantidade(), casasUnidade)
        .Texto(7008, unidade.GetCodigo())
        .Valor(7009, item.GetVlrUnitario(), casasPreco)
        .Valor(7010, item.GetVlrDescontoUnitario(), casasPreco)
        .Valor(7011, CyDe(0), casasPreco)
        .Valor(7012, item.GetVlrFinalItem(), casasPreco)
        .Caractere(7013, static_cast<char>(item.GetSituacaoTributaria()))
        .Valor(7014, item.GetAliquota(), 2)
        .Texto(7015, (item.GetSituacaoItem() & kItemCancelado) ? "S" : "N")
        .Numero(7016, casasUnidade)
        .Numero(7017, casasPreco);
    return Acrescenta(m_D3, linha);
}

// Writes the D4 line of one logged change. Quantity, prices, tax and situation come from the log
// entry, not from the DAV's present item, while the code, name and unit come from the product and
// unit records.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasD4(const CQHDadosPVDAV& dav,
                                                     const CQHDadosPVDAVLog& log) {
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    if (!LeProdutoUnidade(log.GetPonteiroProdutoServicoChave(), &produto, &unidade)) return false;
    // As in D3, these two counts shape the values and are repeated in 8016 and 8017.
    const int casasUnidade = unidade.GetCasasDecimais();
    const int casasPreco = produto.GetCasasDecimaisValorUnitario();
    CLinhaRegistroPAF linha(m_leiauteD4, "D4");
    linha.Texto(8001, "D4")
        .Numero(8002, dav.GetNumeroSequencial())
        .Data(8003, log.GetDataAlteracao())
        .Hora(8004, log.GetHoraAlteracao())
        .Texto(8005, produto.GetCodigoProdutoServicoVelmo())
        .Texto(8006, produto.GetNomeProdutoServicoSemGrade())
        .Valor(8007, log.GetQuantidade(), casasUnidade)
        .Texto(8008, unidade.GetCodigo())
        .Valor(8009, log.GetVlrUnitario(), casasPreco)
        .Valor(8010, log.GetVlrDescontoUnitario(), casasPreco)
        .Valor(8011, CyDe(0), casasPreco)
        .Valor(8012, log.GetVlrFinalItem(), casasPreco)
        .Caractere(8013, static_cast<char>(log.GetSituacaoTributaria()))
        .Valor(8014, log.GetAliquota(), 2)
        .Texto(8015, (log.GetSituacaoItem() & kItemCancelado) ? "S" : "N")
        .Numero(8016, casasUnidade)
        .Numero(8017, casasPreco)
        .Caractere(8018, GetTipoAlteracao(log.GetTipoAlteracao()));
    return Acrescenta(m_D4, linha);
}
