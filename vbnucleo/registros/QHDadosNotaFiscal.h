/*
 * Keeps an invoice in two forms. The live object holds its scalar fields in one packed record and
 * its four lists as separate members; the flattened form is that same record with counts and array
 * pointers filled in as well. CopiarPara goes from the first form to the second and CopiarDe goes
 * back. Whoever flattens an invoice owns the arrays until the record is handed to LiberaCopia. In
 * the live object the count and pointer fields stay zero, so the size of a list has to be asked of
 * the list.
 */
#pragma once
// An invoice as the ERP delivers it: totals and taxes, items, bills, the status
// messages of its NF-e and the bytes of its DANFE (lists Item, Fatura,
// MensagemNFe, BytesDANFE).

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosNotaFiscalFatura.h"
#include "vbnucleo/registros/QHDadosNotaFiscalItem.h"
#include "vbnucleo/registros/QHDadosNotaFiscalMensagemNFe.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
// Field order and widths are the binary contract of this record, so a field must not be moved,
// resized or inserted in the middle. CY is the Windows currency type, a 64-bit integer counting
// ten-thousandths: 30.00 is held as 300000. Sums and comparisons done on the raw int64 are
// therefore exact, but a product of two raw values carries the scale twice.
struct _REG_QH_NOTA_FISCALPS {
    CY ValorTotalBruto;
    CY ValorTotalLiquido;
    CY ValorGeralProdutos;
    CY ValorGeralServicos;
    CY ValorFrete;
    CY ValorSeguro;
    CY ValorDespesasAcessorias;
    CY ValorDesconto;
    CY ValorAcrescimo;
    CY ValorTotalAPagar;
    CY ValorGeralDescontoProdutos;
    CY ValorBaseCalculoICMS;
    CY ValorICMS;
    CY ValorBaseCalculoICMSST;
    CY ValorICMSST;
    CY ValorDeducaoICMSSUFRAMA;
    CY ValorBaseCalculoIPI;
    CY ValorIPI;
    CY ValorGeralDescontoServicos;
    CY ValorINSS;
    CY ValorBCINSS;
    CY ValorIRRF;
    CY ValorISS;
    CY ValorBCISS;
    CY OutrasISS;
    CY ValorISSRetido;
    CY ValorLiquidoServicos;
    CY ValorIsentasICMS;
    CY ValorOutrasICMS;
    CY ValorIsentasIPI;
    CY ValorOutrasIPI;
    // A quantity rather than money, yet it has the same four-decimal scale: 3 volumes are stored
    // as 30000.
    CY QuantidadeVolumes;
    CY ValorPIS;
    CY ValorCOFINS;
    CY ValorCSLLRetido;
    CY ValorCaucaoServicos;
    CY ValorPISRetidoProdutos;
    CY ValorCOFINSRetidoProdutos;
    CY ValorCSLLRetidoProdutos;
    CY ValorIRRFProdutos;
    CY ValorINSSRetidoProdutos;
    CY ValorICMSRetidoProdutos;
    CY ValorCaucaoProdutos;
    CY ValorPISST;
    CY ValorCOFINSST;
    CY ValorPISProdutos;
    CY ValorCOFINSProdutos;
    CY ValorGeralICMSDispensado;
    CY ValorBC_IRRFServicos;
    CY ValorFunrural;
    CY ValorICMSSomarCndPagto;
    CY ValorBCISSRetido;
    CY ValorAcumuloIRRF;
    CY BCCreditoICMSSimples;
    CY ValorCreditoICMSSimples;
    CY ValorBaseCalculoPISProdutos;
    CY ValorBaseCalculoPISServicos;
    CY ValorBaseCalculoCOFINSProdutos;
    CY ValorBaseCalculoCOFINSServicos;
    CY ValorPISServicos;
    CY ValorCOFINSServicos;
    CY ValorDespesasAduaneiras;
    CY ValorImpostoImportacao;
    CY ValorIOF;
    CY ValorAbatimentoNaoTributado;
    // Despite the name these are 4-byte numbers, not memory addresses; the real pointers of this
    // record are the 8-byte Lista fields at its end.
    uint32_t PonteiroCliente;
    uint32_t PonteiroClienteVelmo;
    uint32_t DataEmissao;
    uint32_t DataSaida;
    uint32_t NumeroNotaFiscal;
    // The count belongs to ListaItem and means nothing without it: CopiarDe treats a count of 5
    // beside a null array as an empty list.
    uint32_t QuantidadeItem;         // flattened copy only
    uint32_t QuantidadeFatura;       // flattened copy only
    uint32_t QuantidadeBytesDANFE;   // flattened copy only
    // Only 16 bits wide, unlike the other three counts, so at most 65535 messages can be
    // flattened; one more makes CopiarPara raise instead of wrapping to 0.
    uint16_t QuantidadeMensagemNFe;  // flattened copy only
    uint8_t Situacao;                // 'N' normal, 'S' cancelled, '2' denied, '4' number voided
    uint8_t IndicadorFrete;          // EFD C100 IND_FRT
    uint8_t IndicadorPagamento;      // EFD C100 IND_PGTO
    // The flags are uint8_t rather than bool so that each takes exactly one byte in the layout.
    uint8_t RegistradaEmECF;
    uint8_t EhNFe;
    uint8_t EhNFSe;
    uint8_t TipoEmissaoNFe;  // 1 to 5, see GetTextoTipoEmissaoNFe
    char ClassificacaoCFOP[22];
    char SituacaoServico[22];
    char SerieNotaFiscal[6];
    // Kept as text, so the leading zero of a model such as "01" survives.
    char CodigoModelo[4];
    char MensagensInformadas[256];
    // An NF-e access key has 44 digits, so 46 bytes hold it with its terminator and one byte to
    // spare.
    char ChaveNfe[46];
    // An authorization protocol of 15 digits and its terminator fill this field exactly.
    char ProtocoloAutorizacao[16];
    // Filler named after its own offset: the protocol ends at 917 + 16 = 933, and 91 more bytes
    // reach 1024. A new field can be carved from its start if the array shrinks by the same number
    // of bytes, which leaves the pointers where they are.
    uint8_t Reservado933[91];
    // Points to QuantidadeItem flat item records laid end to end. An empty list is flattened as
    // count 0 and a null pointer, so test the pointer before indexing.
    _REG_QH_NOTA_FISCAL_ITEMPS* ListaItem;                 // flattened copy only
    _REG_QH_NOTA_FISCAL_FATURAPS* ListaFatura;             // flattened copy only
    _REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS* ListaMensagemNFe;  // flattened copy only
    // The raw document, one array element per byte. It may hold zero bytes, so its length comes
    // from QuantidadeBytesDANFE and not from a terminator.
    uint8_t* ListaBytesDANFE;                              // flattened copy only
};
#pragma pack(pop)
// 1024 bytes of fields plus four 8-byte pointers make 1056, so this layout holds for a 64-bit
// build; with 4-byte pointers the total would be 1040.
VB_TAMANHO(_REG_QH_NOTA_FISCALPS, 1056);
// The offsets follow from the declared widths, so a change to one field shifts all that come after
// it: an extra CY ahead of ValorFrete would push it from 32 to 40. Other code may read the record
// by these numbers, so a mismatch means the struct is what has to be put right.
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorTotalBruto, 0);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorTotalLiquido, 8);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralProdutos, 16);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralServicos, 24);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorFrete, 32);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorSeguro, 40);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDespesasAcessorias, 48);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDesconto, 56);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorAcrescimo, 64);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorTotalAPagar, 72);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralDescontoProdutos, 80);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoICMS, 88);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMS, 96);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoICMSST, 104);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMSST, 112);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDeducaoICMSSUFRAMA, 120);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoIPI, 128);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIPI, 136);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralDescontoServicos, 144);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorINSS, 152);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBCINSS, 160);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIRRF, 168);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorISS, 176);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBCISS, 184);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, OutrasISS, 192);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorISSRetido, 200);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorLiquidoServicos, 208);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIsentasICMS, 216);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorOutrasICMS, 224);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIsentasIPI, 232);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorOutrasIPI, 240);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeVolumes, 248);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPIS, 256);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINS, 264);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCSLLRetido, 272);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCaucaoServicos, 280);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISRetidoProdutos, 288);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSRetidoProdutos, 296);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCSLLRetidoProdutos, 304);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIRRFProdutos, 312);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorINSSRetidoProdutos, 320);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMSRetidoProdutos, 328);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCaucaoProdutos, 336);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISST, 344);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSST, 352);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISProdutos, 360);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSProdutos, 368);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorGeralICMSDispensado, 376);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBC_IRRFServicos, 384);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorFunrural, 392);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorICMSSomarCndPagto, 400);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBCISSRetido, 408);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorAcumuloIRRF, 416);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, BCCreditoICMSSimples, 424);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCreditoICMSSimples, 432);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoPISProdutos, 440);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoPISServicos, 448);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoCOFINSProdutos, 456);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorBaseCalculoCOFINSServicos, 464);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorPISServicos, 472);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorCOFINSServicos, 480);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorDespesasAduaneiras, 488);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorImpostoImportacao, 496);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorIOF, 504);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ValorAbatimentoNaoTributado, 512);
// The 65 CY amounts before this field take 65 * 8 = 520 bytes.
VB_OFFSET(_REG_QH_NOTA_FISCALPS, PonteiroCliente, 520);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, PonteiroClienteVelmo, 524);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, DataEmissao, 528);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, DataSaida, 532);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, NumeroNotaFiscal, 536);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeItem, 540);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeFatura, 544);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeBytesDANFE, 548);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, QuantidadeMensagemNFe, 552);
// The 2-byte message count at 552 ends here, and seven one-byte fields follow at 554 to 560.
VB_OFFSET(_REG_QH_NOTA_FISCALPS, Situacao, 554);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, IndicadorFrete, 555);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, IndicadorPagamento, 556);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, RegistradaEmECF, 557);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, EhNFe, 558);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, EhNFSe, 559);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, TipoEmissaoNFe, 560);
// The texts start at an odd offset, which char arrays allow. Their widths 22, 22, 6, 4, 256, 46
// and 16 add up to 372, and 561 + 372 = 933 is where the filler begins.
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ClassificacaoCFOP, 561);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, SituacaoServico, 583);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, SerieNotaFiscal, 605);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, CodigoModelo, 611);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, MensagensInformadas, 615);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ChaveNfe, 871);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ProtocoloAutorizacao, 917);
// The pointers begin at a multiple of 8, so they are naturally aligned whenever the record itself
// is, even though packing lowers the alignment the compiler assumes for the struct.
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ListaItem, 1024);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ListaFatura, 1032);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ListaMensagemNFe, 1040);
VB_OFFSET(_REG_QH_NOTA_FISCALPS, ListaBytesDANFE, 1048);

// The base class holds the fixed record and this class adds the lists. Because a plain copy of the
// record would miss them, flattening, rebuilding, clearing, copying and comparing are all
// overridden here. A new list has to be handled in each of those five places and in LiberaCopia,
// or it would be lost on a copy, ignored by ==, or leaked.
class CQHDadosNotaFiscal : public CQHDadosReg<_REG_QH_NOTA_FISCALPS> {
public:
    // Overriding the virtual destructor means that deleting an invoice through a pointer to its
    // base also destroys the four lists.
    ~CQHDadosNotaFiscal() override;

    VB_CAMPO(CY, ValorTotalBruto);
    VB_CAMPO(CY, ValorTotalLiquido);
    VB_CAMPO(CY, ValorGeralProdutos);
    VB_CAMPO(CY, ValorGeralServicos);
    VB_CAMPO(CY, ValorFrete);
    VB_CAMPO(CY, ValorSeguro);
    VB_CAMPO(CY, ValorDespesasAcessorias);
    VB_CAMPO(CY, ValorDesconto);
    VB_CAMPO(CY, ValorAcrescimo);
    VB_CAMPO(CY, ValorTotalAPagar);
    VB_CAMPO(CY, ValorGeralDescontoProdutos);
    VB_CAMPO(CY, ValorBaseCalculoICMS);
    VB_CAMPO(CY, ValorICMS);
    VB_CAMPO(CY, ValorBaseCalculoICMSST);
    VB_CAMPO(CY, ValorICMSST);
    VB_CAMPO(CY, ValorDeducaoICMSSUFRAMA);
    VB_CAMPO(CY, ValorBaseCalculoIPI);
    VB_CAMPO(CY, ValorIPI);
    VB_CAMPO(CY, ValorGeralDescontoServicos);
    VB_CAMPO(CY, ValorINSS);
    VB_CAMPO(CY, ValorBCINSS);
    VB_CAMPO(CY, ValorIRRF);
    VB_CAMPO(CY, ValorISS);
    VB_CAMPO(CY, ValorBCISS);
    VB_CAMPO(CY, OutrasISS);
    VB_CAMPO(CY, ValorISSRetido);
    VB_CAMPO(CY, ValorLiquidoServicos);
    VB_CAMPO(CY, ValorIsentasICMS);
    VB_CAMPO(CY, ValorOutrasICMS);
    VB_CAMPO(CY, ValorIsentasIPI);
    VB_CAMPO(CY, ValorOutrasIPI);
    VB_CAMPO(CY, QuantidadeVolumes);
    VB_CAMPO(CY, ValorPIS);
    VB_CAMPO(CY, ValorCOFINS);
    VB_CAMPO(CY, ValorCSLLRetido);
    VB_CAMPO(CY, ValorCaucaoServicos);
    VB_CAMPO(CY, ValorPISRetidoProdutos);
    VB_CAMPO(CY, ValorCOFINSRetidoProdutos);
    VB_CAMPO(CY, ValorCSLLRetidoProdutos);
    VB_CAMPO(CY, ValorIRRFProdutos);
    VB_CAMPO(CY, ValorINSSRetidoProdutos);
    VB_CAMPO(CY, ValorICMSRetidoProdutos);
    VB_CAMPO(CY, ValorCaucaoProdutos);
    VB_CAMPO(CY, ValorPISST);
    VB_CAMPO(CY, ValorCOFINSST);
    VB_CAMPO(CY, ValorPISProdutos);
    VB_CAMPO(CY, ValorCOFINSProdutos);
    VB_CAMPO(CY, ValorGeralICMSDispensado);
    VB_CAMPO(CY, ValorBC_IRRFServicos);
    VB_CAMPO(CY, ValorFunrural);
    VB_CAMPO(CY, ValorICMSSomarCndPagto);
    VB_CAMPO(CY, ValorBCISSRetido);
    VB_CAMPO(CY, ValorAcumuloIRRF);
    VB_CAMPO(CY, BCCreditoICMSSimples);
    VB_CAMPO(CY, ValorCreditoICMSSimples);
    VB_CAMPO(CY, ValorBaseCalculoPISProdutos);
    VB_CAMPO(CY, ValorBaseCalculoPISServicos);
    VB_CAMPO(CY, ValorBaseCalculoCOFINSProdutos);
    VB_CAMPO(CY, ValorBaseCalculoCOFINSServicos);
    VB_CAMPO(CY, ValorPISServicos);
    VB_CAMPO(CY, ValorCOFINSServicos);
    VB_CAMPO(CY, ValorDespesasAduaneiras);
    VB_CAMPO(CY, ValorImpostoImportacao);
    VB_CAMPO(CY, ValorIOF);
    VB_CAMPO(CY, ValorAbatimentoNaoTributado);
    // From here on the four list counts, the Lista pointers and the filler have no accessor:
    // callers change a list through its own methods, so no count can be set that disagrees with
    // it.
    VB_CAMPO(uint32_t, PonteiroCliente);
    VB_CAMPO(uint32_t, PonteiroClienteVelmo);
    VB_CAMPO(uint32_t, DataEmissao);
    VB_CAMPO(uint32_t, DataSaida);
    VB_CAMPO(uint32_t, NumeroNotaFiscal);
    VB_CAMPO(uint8_t, Situacao);
    VB_CAMPO(uint8_t, IndicadorFrete);
    VB_CAMPO(uint8_t, IndicadorPagamento);
    VB_CAMPO(uint8_t, RegistradaEmECF);
    VB_CAMPO(uint8_t, EhNFe);
    VB_CAMPO(uint8_t, EhNFSe);
    VB_CAMPO(uint8_t, TipoEmissaoNFe);
    // The texts are fixed char arrays in the record, so the array width, less the terminator,
    // limits what each can hold: 5 characters for SerieNotaFiscal, 255 for MensagensInformadas.
    VB_CAMPO_TEXTO(ClassificacaoCFOP);
    VB_CAMPO_TEXTO(SituacaoServico);
    VB_CAMPO_TEXTO(SerieNotaFiscal);
    VB_CAMPO_TEXTO(CodigoModelo);
    VB_CAMPO_TEXTO(MensagensInformadas);
    VB_CAMPO_TEXTO(ChaveNfe);
    VB_CAMPO_TEXTO(ProtocoloAutorizacao);

    // Gives each list its own methods, such as AdicionaItem, GetItem, SetItem and
    // GetQuantidadeItem. Indexes start at 0 and one at or past the end raises
    // CInvalidArgException, so SetItem replaces an entry and never appends.
    VB_LISTA(CQHDadosNotaFiscalItem, Item)
    VB_LISTA(CQHDadosNotaFiscalFatura, Fatura)
    VB_LISTA(CQHDadosNotaFiscalMensagemNFe, MensagemNFe)
    VB_LISTA(unsigned char, BytesDANFE)

    // EFD C100 COD_SIT of Situacao: 'S' 2, '2' 4, '4' 5, anything else 0.
    static uint8_t GetCodigoSituacaoNotaFiscal(uint8_t situacao);
    // Feeds the stored Situacao to the static overload, so both share one mapping: a cancelled
    // invoice holds 'S' and yields 2. The static form serves callers that have only the character.
    uint8_t GetCodigoSituacaoNotaFiscal() const {
        return GetCodigoSituacaoNotaFiscal(GetSituacao());
    }

    // The NF-e issue mode as the invoice program shows it ("Normal",
    // "Contingência FS"...); empty outside 1 to 5.
    static std::string GetTextoTipoEmissaoNFe(uint8_t tipo);

    // Fills the counts and new[] arrays of items, bills, messages and DANFE
    // bytes; free with LiberaCopia. A list longer than its count field raises
    // std::length_error and leaves no array behind.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the invoice and its lists; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    // Has to empty the lists as well as the record, since a cleared invoice must equal a newly
    // built one.
    void OnLimpar() override;
    // Must cope with the invoice being its own source: emptying the lists before reading them
    // would then lose the data.
    void OnCopiar(const CQHDadosRegBase* origem) override;
    // Equality takes in the list contents, so two invoices with the same totals differ if a single
    // DANFE byte does.
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    // The lists hold whole objects, not flat records; CopiarPara converts each entry to its packed
    // form and CopiarDe converts it back.
    T_Lista<CQHDadosNotaFiscalItem> m_listaItem;
    T_Lista<CQHDadosNotaFiscalFatura> m_listaFatura;
    T_Lista<CQHDadosNotaFiscalMensagemNFe> m_listaMensagemNFe;
    // One list element per byte, so a DANFE of 10,000 bytes is a list of 10,000 entries.
    T_Lista<unsigned char> m_listaBytesDANFE;
};
