/*
 * Pairs a packed 264-byte exchange struct with a class that wraps it. Plain settings live in the
 * struct and are reached through generated accessors, while the per-user limits live in a separate
 * list member. CopiarPara joins the two in the caller's struct as a count and an array, and
 * CopiarDe splits them again into struct and list. Whoever asked for a flattened copy must pass it
 * to LiberaCopia afterwards, since destroying the record does not free that array. A new setting
 * has to be added to the struct, the offset table and the accessor list together.
 */
#pragma once
// Settings of one branch, some of which override the master record's, and its
// PAF-ECF configuration. Owns the per-user discount limits (list LimiteDesconto).

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosLimiteDesconto.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
// Packing to 1 byte leaves no padding, so each offset is the sum of the sizes before it, and
// widening one field shifts all that follow. The number in a Reservado name is the offset of that
// block, so a new field can take bytes from one without moving its neighbours.
struct _REG_QH_MESTRE_FILIALPS {
    // CY is the Windows currency type, a 64-bit integer scaled by 10,000, so 100000 stands for
    // 10.00. TipoLimiteDesconto tells whether that is an amount or a percentage.
    CY LimiteDesconto;
    CY LimiteParaSangria;
    // Despite the name this is a 32-bit number and not an address, as are the other Ponteiro
    // fields here. It can be copied with the struct and needs no freeing.
    uint32_t PonteiroFilial;
    uint32_t DataInicioOperacaoECF;
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroMensagemRodape;
    uint32_t DataUltimoMapImpresso;
    uint32_t NumeroUltimoMapImpresso;
    // Sixteen bits hold up to 65,535 minutes, a little over 45 days.
    uint16_t MinutosEntreSincronizacoes;
    uint16_t CupomFiscalMinutosAtualizacaoDados;
    // Sixteen bits also cap a flattened list at 65,535 limits.
    uint16_t QuantidadeLimiteDesconto;  // flattened copy only
    // Takes bytes 58 to 61. The reserved byte at 62 then puts the first switch at 63.
    char UFFilial[4];                   // state of the branch, for the PAF-ECF defaults
    uint8_t Reservado62[1];
    uint8_t PermiteTrocaTabPreco;
    uint8_t PermiteMultiplasTabelasPreco;
    uint8_t AdereHorarioVerao;
    uint8_t PermitirVendaServicos;
    uint8_t UtilizaTabPrecoDiferenciada;  // this and the next two: branch overrides master
    uint8_t UtilizaPagamentoDiferenciado;
    uint8_t UtilizaDescontoDiferenciado;
    uint8_t TipoLimiteDesconto;  // 1 amount, 2 percentage
    uint8_t PermiteDescontoItemServico;
    uint8_t CupomFiscalParametrosDiferenciados;  // branch coupon switches override master
    uint8_t CupomFiscalConfirmarAbertura;
    uint8_t CupomFiscalInformarCliente;
    uint8_t CupomFiscalInformarVendedor;
    uint8_t CupomFiscalAvisarSaldoNegativo;
    uint8_t CupomFiscalSolicitarCpfCnpj;
    uint8_t CupomFiscalExigirNomeCliente;
    uint8_t CupomFiscalHabilitarDescontoUnitario;
    uint8_t CupomFiscalVenderAoInformarProdServ;
    uint8_t CupomFiscalHabilitarFocoQuantidade;
    uint8_t CupomFiscalHabilitarUsoLocalEstoque;
    uint8_t CupomFiscalHabilitarAtualizacaoDados;
    uint8_t CupomFiscalConfirmarFinalizacaoPagto;
    // A single spare byte between the coupon switches and the PAF group, which therefore starts at
    // 86.
    uint8_t Reservado85[1];
    uint8_t ConfiguracaoPAF_TipoFuncionamentoRede;  // 0 stand-alone, 1 on-line
    uint8_t ConfiguracaoPAF_EquipamentoEmissorDAV;  // 0 fiscal printer, 1 non-fiscal printer
    // With three states, a plain non-zero test would read 2, not applicable, as a yes. Compare
    // with 1 instead.
    uint8_t ConfiguracaoPAF_EmitePV;                // PAF switches: 0 no, 1 yes, 2 not applicable
    uint8_t ConfiguracaoPAF_EmiteDAV;
    uint8_t ConfiguracaoPAF_RegistroContaCliente;
    uint8_t ConfiguracaoPAF_MinasLegal;
    uint8_t ConfiguracaoPAF_CupomMania;
    uint8_t ConfiguracaoPAF_NotaLegal;
    uint8_t ConfiguracaoPAF_ParaibaLegal;
    uint8_t ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente;
    uint8_t ConfiguracaoPAF_TrocoCartao;
    uint8_t ConfiguracaoPAF_ConsultaPrecoTotalizacao;
    uint8_t ConfiguracaoPAF_ConsultaPrecoPV;
    uint8_t ConfiguracaoPAF_ConsultaPrecoDAV;
    uint8_t ConfiguracaoPAF_RecomporGT;
    uint8_t ConfiguracaoPAF_Encerrantes;
    uint8_t ConfiguracaoPAF_PostosCombustiveis;
    uint8_t ConfiguracaoPAF_BaresRestaurantes;
    uint8_t ConfiguracaoPAF_FarmaciaManipulacao;
    uint8_t ConfiguracaoPAF_EmiteDAVOS;
    uint8_t ConfiguracaoPAF_EmiteContaCliente;
    uint8_t ConfiguracaoPAF_TransportePassageiros;
    uint8_t ConfiguracaoPAF_PostoPedagio;
    uint8_t ConfiguracaoPAF_EstacionamentoMoteis;
    uint8_t ConfiguracaoPAF_PrestServCinemasEspetaculos;
    // An index and not a switch: here 1 and 2 mean W and X, so the yes and not applicable reading
    // of the PAF switches does not hold.
    uint8_t ConfiguracaoPAF_Perfil;  // 0 ND, 1 W, 2 X, 3 Y, 4 Z
    uint8_t ConfiguracaoPAF_NotaManualTelaDiversa;
    uint8_t ConfiguracaoPAF_NotaManualTelaCupom;
    uint8_t ConfiguracaoPAF_ImprimirCodBarrasPV;
    // 115 + 141 = 256, so these bytes keep the pointer at its place. A one-byte field added at 115
    // must shrink this block to 140.
    uint8_t Reservado115[141];
    // Belongs to whoever holds the flattened struct. A plain assignment of the struct shares the
    // array between both copies, and only one of them may then go to LiberaCopia.
    _REG_QH_LIMITE_DESCONTOPS* ListaLimiteDesconto;  // flattened copy only
};
#pragma pack(pop)
// 256 bytes of fields plus an 8-byte pointer give 264, a sum that holds only where pointers are 64
// bits wide.
VB_TAMANHO(_REG_QH_MESTRE_FILIALPS, 264);
// Expected byte position of each named field. Reserved blocks have no entry, which explains the
// jumps from 58 to 63, from 84 to 86 and from 114 to 256.
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, LimiteDesconto, 0);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, LimiteParaSangria, 8);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroFilial, 16);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, DataInicioOperacaoECF, 20);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroTabPrecoProduto, 24);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroTabPrecoServico, 28);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroCondicaoPagto, 32);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroFormaPagto, 36);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroMensagemRodape, 40);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, DataUltimoMapImpresso, 44);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, NumeroUltimoMapImpresso, 48);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, MinutosEntreSincronizacoes, 52);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalMinutosAtualizacaoDados, 54);
// The tests read this count at the literal offset 56 and the array pointer at 256, so a change
// here or in the last entry must be made there as well.
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, QuantidadeLimiteDesconto, 56);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, UFFilial, 58);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PermiteTrocaTabPreco, 63);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PermiteMultiplasTabelasPreco, 64);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, AdereHorarioVerao, 65);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PermitirVendaServicos, 66);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, UtilizaTabPrecoDiferenciada, 67);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, UtilizaPagamentoDiferenciado, 68);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, UtilizaDescontoDiferenciado, 69);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, TipoLimiteDesconto, 70);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, PermiteDescontoItemServico, 71);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalParametrosDiferenciados, 72);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalConfirmarAbertura, 73);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalInformarCliente, 74);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalInformarVendedor, 75);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalAvisarSaldoNegativo, 76);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalSolicitarCpfCnpj, 77);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalExigirNomeCliente, 78);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarDescontoUnitario, 79);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalVenderAoInformarProdServ, 80);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarFocoQuantidade, 81);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarUsoLocalEstoque, 82);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarAtualizacaoDados, 83);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalConfirmarFinalizacaoPagto, 84);
// 84 + 1 ends the coupon switches at 85, and the reserved byte there moves this field to 86.
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_TipoFuncionamentoRede, 86);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EquipamentoEmissorDAV, 87);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmitePV, 88);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmiteDAV, 89);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_RegistroContaCliente, 90);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_MinasLegal, 91);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_CupomMania, 92);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_NotaLegal, 93);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ParaibaLegal, 94);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente, 95);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_TrocoCartao, 96);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ConsultaPrecoTotalizacao, 97);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ConsultaPrecoPV, 98);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ConsultaPrecoDAV, 99);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_RecomporGT, 100);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_Encerrantes, 101);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_PostosCombustiveis, 102);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_BaresRestaurantes, 103);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_FarmaciaManipulacao, 104);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmiteDAVOS, 105);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmiteContaCliente, 106);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_TransportePassageiros, 107);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_PostoPedagio, 108);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EstacionamentoMoteis, 109);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_PrestServCinemasEspetaculos, 110);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_Perfil, 111);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_NotaManualTelaDiversa, 112);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_NotaManualTelaCupom, 113);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ImprimirCodBarrasPV, 114);
VB_OFFSET(_REG_QH_MESTRE_FILIALPS, ListaLimiteDesconto, 256);

// A live record keeps the count and pointer inside its struct at zero and its limits in the list
// member. Copying the struct therefore never makes two records share one array, which is what lets
// the implicit copy operations work. Only a struct filled by CopiarPara carries a real count and
// pointer.
class CQHDadosMestreFilial : public CQHDadosReg<_REG_QH_MESTRE_FILIALPS> {
public:
    // The implicit copy constructor and assignment copy the struct and the list.
    ~CQHDadosMestreFilial() override;

    // Each line yields a getter and a setter named after the struct field, such as
    // GetPonteiroFilial and SetPonteiroFilial.
    VB_CAMPO(CY, LimiteDesconto);
    VB_CAMPO(CY, LimiteParaSangria);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, DataInicioOperacaoECF);
    VB_CAMPO(uint32_t, PonteiroTabPrecoProduto);
    VB_CAMPO(uint32_t, PonteiroTabPrecoServico);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagto);
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
    VB_CAMPO(uint32_t, PonteiroMensagemRodape);
    VB_CAMPO(uint32_t, DataUltimoMapImpresso);
    VB_CAMPO(uint32_t, NumeroUltimoMapImpresso);
    VB_CAMPO(uint16_t, MinutosEntreSincronizacoes);
    VB_CAMPO(uint16_t, CupomFiscalMinutosAtualizacaoDados);
    // A fixed char array needs the text variant of the macro, whose accessors work with strings:
    // setting "SC" reads back as "SC".
    VB_CAMPO_TEXTO(UFFilial);
    VB_CAMPO(uint8_t, PermiteTrocaTabPreco);
    VB_CAMPO(uint8_t, PermiteMultiplasTabelasPreco);
    VB_CAMPO(uint8_t, AdereHorarioVerao);
    VB_CAMPO(uint8_t, PermitirVendaServicos);
    VB_CAMPO(uint8_t, UtilizaTabPrecoDiferenciada);
    VB_CAMPO(uint8_t, UtilizaPagamentoDiferenciado);
    VB_CAMPO(uint8_t, UtilizaDescontoDiferenciado);
    // Applies to the branch's own limit. Each user's limit carries its own type, so one branch can
    // mix users limited by amount with users limited by percentage.
    VB_CAMPO(uint8_t, TipoLimiteDesconto);
    VB_CAMPO(uint8_t, PermiteDescontoItemServico);
    VB_CAMPO(uint8_t, CupomFiscalParametrosDiferenciados);
    VB_CAMPO(uint8_t, CupomFiscalConfirmarAbertura);
    VB_CAMPO(uint8_t, CupomFiscalInformarCliente);
    VB_CAMPO(uint8_t, CupomFiscalInformarVendedor);
    VB_CAMPO(uint8_t, CupomFiscalAvisarSaldoNegativo);
    VB_CAMPO(uint8_t, CupomFiscalSolicitarCpfCnpj);
    VB_CAMPO(uint8_t, CupomFiscalExigirNomeCliente);
    VB_CAMPO(uint8_t, CupomFiscalHabilitarDescontoUnitario);
    VB_CAMPO(uint8_t, CupomFiscalVenderAoInformarProdServ);
    VB_CAMPO(uint8_t, CupomFiscalHabilitarFocoQuantidade);
    VB_CAMPO(uint8_t, CupomFiscalHabilitarUsoLocalEstoque);
    VB_CAMPO(uint8_t, CupomFiscalHabilitarAtualizacaoDados);
    VB_CAMPO(uint8_t, CupomFiscalConfirmarFinalizacaoPagto);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_TipoFuncionamentoRede);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_EquipamentoEmissorDAV);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_EmitePV);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_EmiteDAV);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_RegistroContaCliente);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_MinasLegal);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_CupomMania);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_NotaLegal);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_ParaibaLegal);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_TrocoCartao);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_ConsultaPrecoTotalizacao);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_ConsultaPrecoPV);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_ConsultaPrecoDAV);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_RecomporGT);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_Encerrantes);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_PostosCombustiveis);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_BaresRestaurantes);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_FarmaciaManipulacao);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_EmiteDAVOS);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_EmiteContaCliente);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_TransportePassageiros);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_PostoPedagio);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_EstacionamentoMoteis);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_PrestServCinemasEspetaculos);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_Perfil);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_NotaManualTelaDiversa);
    VB_CAMPO(uint8_t, ConfiguracaoPAF_NotaManualTelaCupom);
    // The two flattened-copy fields have no line in this list, because on a live record they would
    // read 0 and null. The real number of limits comes from GetQuantidadeLimiteDesconto, which the
    // list macro below provides.
    VB_CAMPO(uint8_t, ConfiguracaoPAF_ImprimirCodBarrasPV);

    // GetLimiteDesconto() is the branch's limit; GetLimiteDesconto(i) a user's.
    VB_LISTA(CQHDadosLimiteDesconto, LimiteDesconto)

    // Fills the 16-bit count and a new[] array of limits; free with LiberaCopia.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record and its limits; the incoming array is only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the array that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    // Has to empty the list as well as the struct, or a cleared record would still differ from a
    // new one.
    void OnLimpar() override;
    // Receives the source as the common base type, so it checks the real type first. A null
    // source, another record type or the record itself leaves this one unchanged.
    void OnCopiar(const CQHDadosRegBase* origem) override;
    // The limits are compared by position: the same three limits with the first and third swapped
    // make two records unequal.
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    // The only place where a live record keeps its users' limits. It is copied by value, so
    // changing a list taken from one record leaves that record as it was.
    T_Lista<CQHDadosLimiteDesconto> m_listaLimiteDesconto;
};
