/*
 * Fixes the byte layout of a group of fixed-length data files as packed structs, then checks sizes
 * and chosen offsets at compile time. Records refer to each other by number: a branch record, an
 * operator change and an export setting name the first record of a run and its length, and 0 means
 * there is no run. The ECF control record instead gives a day and an index, which lead to one
 * record in a COO-log day file. In stamped records the MD5 has to be computed last, because a
 * later change to an earlier byte makes it stale.
 */
#pragma once
// Disk records of the master group: master, branch settings and their
// discount limits, ECF control and COO log, synchronisation monitor, operator
// changes and their payments, shortcuts and export settings. Byte-exact;
// texts that fill their field carry no terminating zero. Stamped records end
// in the 32-byte hex MD5 of the bytes before it.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"

#pragma pack(push, 1)
// "QHMESTRE.DAT": the one master record is the header record 0.
struct REG_QH_MESTRE {
    // Since the server objects leave this value alone, a master record rebuilt from zeros instead
    // of from the stored one would lose it.
    uint32_t CodigoCliente;  // never written by the server objects
    // The number in a reserved field's name is its byte offset: 4 + 40 = 44, where LimiteDesconto
    // starts. A new field must take its bytes from a gap like this one, so that nothing after it
    // moves.
    uint8_t Reservado4[40];
    // CY is a 64-bit integer counting ten-thousandths, so 12.50 is stored as 125000. Offset 44 is
    // no multiple of 8; without the one-byte packing the compiler could move this field to 48 and
    // shift everything behind it.
    CY LimiteDesconto;
    CY LimiteParaSangria;
    uint32_t DataInicioHorarioVerao;
    uint32_t DataTerminoHorarioVerao;
    // The Ponteiro fields are 32-bit numbers kept in the file, not memory addresses, so their
    // width must stay the same on a 64-bit build.
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroCondPagtoCancelamentoPV;
    uint32_t PonteiroFormaPagtoCancelamentoPV;
    uint32_t PonteiroMensagemRodape;
    // March 2024 is 202403. Plain integer comparison puts months in order, but adding 1 to 202412
    // does not give January; the year has to be carried by hand.
    uint32_t DataVisualizacaoInicial;  // yyyymm
    uint32_t DataVisualizacaoFinal;    // yyyymm
    // Thirteen date and time pairs run from byte 104 to 207, so pair i starts at 104 + 8 i;
    // clients, pair 2, start at 120. To tell which of two updates is newer, compare the date first
    // and the time only when the dates are equal. The synchronisation monitor keeps its pairs in
    // another order, so copy them by name and not as a block.
    uint32_t DataAtualizacaoUsuario;
    uint32_t HoraAtualizacaoUsuario;
    uint32_t DataAtualizacaoFiliais;
    uint32_t HoraAtualizacaoFiliais;
    uint32_t DataAtualizacaoClientes;
    uint32_t HoraAtualizacaoClientes;
    uint32_t DataAtualizacaoVendedores;
    uint32_t HoraAtualizacaoVendedores;
    uint32_t DataAtualizacaoFormasPagamento;
    uint32_t HoraAtualizacaoFormasPagamento;
    uint32_t DataAtualizacaoCondicoesPagamento;
    uint32_t HoraAtualizacaoCondicoesPagamento;
    uint32_t DataAtualizacaoMensagens;
    uint32_t HoraAtualizacaoMensagens;
    uint32_t DataAtualizacaoTabPrecos;
    uint32_t HoraAtualizacaoTabPrecos;
    uint32_t DataAtualizacaoUnidadesMedida;
    uint32_t HoraAtualizacaoUnidadesMedida;
    uint32_t DataAtualizacaoProdutosServicos;
    uint32_t HoraAtualizacaoProdutosServicos;
    uint32_t DataAtualizacaoEstoqueProdutos;
    uint32_t HoraAtualizacaoEstoqueProdutos;
    uint32_t DataAtualizacaoEmissoresECF;
    uint32_t HoraAtualizacaoEmissoresECF;
    uint32_t DataAtualizacaoEquipamentos;
    uint32_t HoraAtualizacaoEquipamentos;
    // A text of 12 characters leaves no room for a zero, so reads must stop at the field's size.
    char DescricaoCabecalhoDAV[12];
    uint8_t AdereHorarioVerao;
    uint8_t PermiteTrocaTabPreco;
    uint8_t TipoLimiteDesconto;
    uint8_t PermiteDescontoItemServico;
    uint8_t PreVendaInformarCliente;
    uint8_t PreVendaInformarVendedor;
    uint8_t PreVendaAvisarSaldoNegativo;
    uint8_t ValorPesquisaProdutoCodigo;
    uint8_t ValorPesquisaProdutoReferencia;
    uint8_t ValorPesquisaProdutoCodigoBarras;
    uint8_t ValorPesquisaProdutoCodigoGTIN;
    uint8_t DAVInformarCliente;
    uint8_t DAVInformarVendedor;
    uint8_t CupomFiscalConfirmarAbertura;
    uint8_t CupomFiscalInformarCliente;
    uint8_t CupomFiscalInformarVendedor;
    uint8_t CupomFiscalAvisarSaldoNegativo;
    uint8_t CupomFiscalSolicitarCpfCnpj;
    // This single byte keeps the next flag at 239; dropping it would shift all later fields by
    // one.
    uint8_t Reservado238[1];
    uint8_t CupomFiscalHabilitarDescontoUnitario;
    uint8_t CupomFiscalVenderAoInformarProdServ;
    uint8_t SugerirDescontoPorcentagem;
    uint8_t UtilizaBalanca;
    char IdentificadorCodigoBarras[4];
    uint8_t QtdCodProdCodigoBarras;
    uint8_t QtdInformacaoCodigoBarras;
    uint8_t QtdVerificadorCodigoBarras;
    uint8_t QtdDecimaisCodigoBarras;
    uint8_t TipoCodProdCodigoBarras;
    uint8_t TipoInformacaoCodigoBarras;
    uint8_t CupomFiscalExigirNomeCliente;
    uint8_t HabilitaAtualizacaoAutomaticaVelmo;
    uint8_t CupomFiscalHabilitarFocoQuantidade;
    uint8_t CupomFiscalHabilitarUsoLocalEstoque;
    uint8_t PreVendaHabilitarUsoLocalEstoque;
    uint8_t PermiteMultiplasTabelasPreco;
    uint8_t CampoInicializacaoTelaPagamentoCupom;
    uint8_t CupomFiscalConfirmarFinalizacaoPagto;
    // The gap runs from 261 to 493, as 261 + 233 = 494.
    uint8_t Reservado261[233];
    // Offset 494 is not a multiple of 4. Access through the struct works because the compiler
    // knows the packing, but a plain uint32_t pointer to this field would be misaligned.
    uint32_t FlagAtualizacaoAutomaticaVelmo;
    uint32_t DataUltimaAtualizacaoAutomaticaVelmo;  // written only with the update dates
    uint32_t HoraUltimaAtualizacaoAutomaticaVelmo;
    uint16_t MinutosEntreAtualizaAutomaticaVelmo;
    // The last four bytes, 508 to 511, complete the 512-byte record.
    uint32_t PonteiroMensagemNotaPromissoria;
};

// "QHMESFIL.DAT": one per branch, found by PonteiroFilial; stamped.
struct REG_QH_MESTRE_FILIAL {
    // Many names repeat those of the master record, but the offsets differ: LimiteDesconto is at 0
    // here and at 44 there. Values must therefore be copied field by field between the two.
    CY LimiteDesconto;
    CY LimiteParaSangria;
    uint32_t PonteiroFilial;
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroMensagemRodape;
    uint32_t DataUltimoMapImpresso;
    uint32_t NumeroUltimoMapImpresso;
    uint16_t MinutosEntreSincronizacoes;
    uint8_t AdereHorarioVerao;
    uint8_t PermitirVendaServicos;
    uint8_t UtilizaTabPrecoDiferenciada;
    uint8_t UtilizaPagamentoDiferenciado;
    uint8_t UtilizaDescontoDiferenciado;
    uint8_t TipoLimiteDesconto;
    uint8_t PermiteDescontoItemServico;
    uint8_t CupomFiscalParametrosDiferenciados;
    uint8_t CupomFiscalConfirmarAbertura;
    uint8_t CupomFiscalInformarCliente;
    uint8_t CupomFiscalInformarVendedor;
    uint8_t CupomFiscalAvisarSaldoNegativo;
    uint8_t CupomFiscalSolicitarCpfCnpj;
    uint8_t CupomFiscalHabilitarDescontoUnitario;
    uint8_t CupomFiscalVenderAoInformarProdServ;
    uint8_t CupomFiscalExigirNomeCliente;
    uint8_t CupomFiscalHabilitarFocoQuantidade;
    uint8_t CupomFiscalHabilitarUsoLocalEstoque;
    uint8_t CupomFiscalHabilitarAtualizacaoDados;
    uint8_t CupomFiscalConfirmarFinalizacaoPagto;
    uint8_t Reservado70[96];
    // Position 5 with a quantity of 3 means records 5, 6 and 7. Position and quantity describe one
    // run and have to change together.
    uint32_t PosicaoLimiteDesconto;  // first record of the run in "QHLIMDES.DAT", 0 none
    uint16_t QuantidadeLimiteDesconto;
    uint16_t CupomFiscalMinutosAtualizacaoDados;
    uint32_t DataInicioOperacaoECF;  // written only by the ECF control
    char UFFilial[4];
    // The PAF configuration: 29 bytes in the same order as the interface record's.
    uint8_t ConfiguracaoPAF_TipoFuncionamentoRede;
    // The block covers bytes 182 to 210. A block copy to or from the interface record holds only
    // while both keep the same order, so a flag added or moved here must be matched there.
    uint8_t ConfiguracaoPAF_EquipamentoEmissorDAV;
    uint8_t ConfiguracaoPAF_EmitePV;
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
    uint8_t ConfiguracaoPAF_Perfil;
    uint8_t ConfiguracaoPAF_NotaManualTelaDiversa;
    uint8_t ConfiguracaoPAF_NotaManualTelaCupom;
    uint8_t ConfiguracaoPAF_ImprimirCodBarrasPV;
    // These two flags lie just behind the 29-byte block, at 211 and 212, and need their own copy.
    uint8_t PermiteMultiplasTabelasPreco;
    uint8_t PermiteTrocaTabPreco;
    uint8_t Reservado213[11];
    // The stamp covers bytes 0 to 223, reserved ones included, so those need settled values before
    // hashing. The 32 hex digits fill the field; compare exactly 32 characters, since a string
    // function would run past the end of the record.
    char MD5[32];
};

// "QHLIMDES.DAT": runs of discount limits, each named by one branch record.
struct REG_QH_LIMITE_DESCONTO {
    // Nothing here tells which branch the limit belongs to; that is known only from the position
    // and quantity in the branch record. Moving a run without updating them would attach it to
    // nobody or to the wrong branch.
    CY LimiteDesconto;
    uint32_t PonteiroUsuario;
    uint8_t TipoLimiteDesconto;
    uint8_t Reservado13[3];
};

// "QHCTRECF.DAT": per printer, where its newest COO-log record is; stamped.
struct REG_QH_CTRL_EMISSOR_ECF {
    // Finding the newest log record takes two steps: the day selects the file, then the position
    // selects the record in it. For 15 March 2024 and position 7, that is record 7 of
    // "QHCOO20240315.DAT". A position is meaningless without its day, so both must be updated
    // together.
    uint32_t DataMovimentacao;  // the day file of the newest log record
    uint32_t PosicaoLogCOO;     // its index there
    // A serial of 30 characters has no terminating zero, so comparisons need the length limit. The
    // log record's field has the same width.
    char NumeroSerial[30];      // compared ignoring case
    uint8_t Reservado38[2];
    // The stamp covers the 40 bytes before it, including the two reserved ones.
    char MD5[32];
};

// COO-log day files "QHCOO<yyyymmdd>.DAT": one per printer event; stamped.
struct REG_QH_LOG_COO {
    CY GrandeTotal;
    CY VendaBrutaAtual;
    CY VendaBrutaUltimaRedZ;
    uint32_t NumeroCOO;
    uint32_t NumeroCCF;
    uint32_t NumeroGNF;
    uint32_t NumeroCDC;
    uint32_t NumeroCRO;
    uint32_t NumeroGRG;
    // The file is chosen by this date and not by DataRegistro. An event of the 15th registered on
    // the 16th belongs in the file of the 15th.
    uint32_t DataMovimentacao;  // also the day of the file
    uint32_t DataRegistro;
    uint32_t HoraRegistro;
    uint32_t PonteiroECF;
    uint16_t TipoOperacao;
    char NumeroSerial[30];
    uint8_t IntegradoBaseCentral;
    uint8_t OrigemBaseCentral;
    uint8_t Reservado98[14];
    // Covers bytes 0 to 111, so changing IntegradoBaseCentral at byte 96 also calls for a new
    // stamp.
    char MD5[32];
};

// "QHSINCRO.DAT": per printer, when each kind of data last reached the till.
// The first 88 bytes are the interface record's.
struct REG_QH_MONITORAMENTO_SINCRONIZACAO {
    // After this key come ten date and time pairs, pair i at 4 + 8 i: sellers, pair 1, at 12 and
    // the central base, pair 9, at 76.
    uint32_t PonteiroECF;
    uint32_t DataAtualizacaoCliente;
    uint32_t HoraAtualizacaoCliente;
    uint32_t DataAtualizacaoVendedor;
    uint32_t HoraAtualizacaoVendedor;
    uint32_t DataAtualizacaoFormaPagto;
    uint32_t HoraAtualizacaoFormaPagto;
    uint32_t DataAtualizacaoCondicaoPagto;
    uint32_t HoraAtualizacaoCondicaoPagto;
    uint32_t DataAtualizacaoTabPrecos;
    uint32_t HoraAtualizacaoTabPrecos;
    uint32_t DataAtualizacaoProdServ;
    uint32_t HoraAtualizacaoProdServ;
    uint32_t DataAtualizacaoECF;
    uint32_t HoraAtualizacaoECF;
    uint32_t DataAtualizacaoEstoque;
    uint32_t HoraAtualizacaoEstoque;
    uint32_t DataAtualizacaoControle;
    uint32_t HoraAtualizacaoControle;
    uint32_t DataAtualizacaoBaseCentral;
    uint32_t HoraAtualizacaoBaseCentral;
    // A date without a time, closing the shared part at byte 88.
    uint32_t DataUltimoMovimento;
    // Disk-only space: a copy to the interface record must take 88 bytes, not the 192 of this
    // struct.
    uint8_t Reservado88[104];
};

// Operator-change day files "QHTRO<yyyymmdd>.DAT".
struct REG_QH_TROCA_OPERADOR {
    CY GrandeTotal;
    CY VendaBrutaAtual;
    CY VendaLiquidaAtual;
    CY Suprimento;
    CY Sangria;
    CY Troco;
    uint32_t NumeroCOO;
    uint32_t PonteiroECF;
    uint32_t PonteiroUsuarioAnterior;
    uint32_t PonteiroUsuarioAtual;
    uint32_t DataTroca;  // also the day of the file
    uint32_t HoraTroca;
    // The payment file's name is not stored but follows from DataTroca. A change of 15 March 2024
    // with position 12 and quantity 2 owns records 12 and 13 of "QHTOP20240315.DAT"; altering the
    // date would cut it off from them.
    uint32_t PosicaoFormaPagto;  // first payment in the same day's "QHTOP" file, 0 none
    uint16_t QtdFormasPagto;
    uint8_t IntegradoBaseCentral;
    uint8_t Reservado79[25];
};

// Payment day files "QHTOP<yyyymmdd>.DAT": runs named by one change.
struct REG_QH_TROCA_OPERADOR_PAGTO {
    // The payment holds no reference back to its change, so it can be reached only through the
    // change's position and quantity.
    CY Valor;
    uint32_t PonteiroFormaPagto;
    uint8_t Reservado12[20];
};

// "QHATALHO.DAT": one per screen and command.
struct REG_QH_ATALHO {
    // Screen and command together identify a shortcut; the same command may appear under several
    // screens.
    uint32_t Tela;
    uint32_t Comando;
    uint8_t Tecla;        // virtual-key code, 0 none
    // The values are separate bits, so Ctrl with Shift is 4 + 1 = 5.
    uint8_t Modificador;  // 4 Ctrl, 1 Shift, 2 Alt
    uint8_t Excluido;
    uint8_t MostraAtalho;
    uint8_t Reservado12[12];
};

// "QHEXPCAB.DAT": one per export setting.
struct REG_QH_EXPORTACAO {
    // Fields and categories are two independent runs in different files, each with its own count;
    // either may be absent.
    uint32_t PosicaoCampo;      // first field in "QHEXPCMP.DAT", 0 none
    uint32_t PosicaoCategoria;  // first category in "QHEXPCTG.DAT", 0 none
    uint32_t QuantidadeCampo;
    uint32_t QuantidadeCategoria;
    uint8_t Excluido;
    char Separador;
    // Seven bytes from 18 plus one reserved byte put Nome at 26.
    char Codigo[7];
    uint8_t Reservado25[1];
    char Nome[51];
    uint8_t Reservado77[1];
    uint8_t TipoExportacao;
    uint8_t Cancelados;
    uint8_t Reservado80[56];
};

// "QHEXPCMP.DAT": runs of export fields.
struct REG_QH_EXPORTACAO_CAMPO {
    // The named fields take 11 bytes and the reserve 13, making 24.
    uint32_t Campo;
    uint16_t Tamanho;
    uint16_t Decimais;
    uint8_t Virgula;
    uint8_t FormatoDataHora;
    char SeparadorDataHora;
    uint8_t Reservado11[13];
};

// "QHEXPCTG.DAT": runs of export categories.
struct REG_QH_EXPORTACAO_CATEGORIA {
    // Padded to 24 bytes, the same length as a field record, though the two are kept in separate
    // files.
    uint32_t PonteiroCategoria;
    uint8_t Reservado4[20];
};
#pragma pack(pop)

// A failed check here means that files already written could no longer be read correctly, so
// correct the struct and not the number. Only selected offsets are checked: two neighbours of
// equal size between them, such as a date and its time, could be swapped unnoticed.
static_assert(sizeof(REG_QH_MESTRE) == 512);
static_assert(offsetof(REG_QH_MESTRE, LimiteDesconto) == 44);
static_assert(offsetof(REG_QH_MESTRE, DataInicioHorarioVerao) == 60);
static_assert(offsetof(REG_QH_MESTRE, PonteiroTabPrecoProduto) == 68);
static_assert(offsetof(REG_QH_MESTRE, PonteiroMensagemRodape) == 92);
static_assert(offsetof(REG_QH_MESTRE, DataVisualizacaoInicial) == 96);
static_assert(offsetof(REG_QH_MESTRE, DataAtualizacaoUsuario) == 104);
static_assert(offsetof(REG_QH_MESTRE, DataAtualizacaoFiliais) == 112);
static_assert(offsetof(REG_QH_MESTRE, HoraAtualizacaoEquipamentos) == 204);
static_assert(offsetof(REG_QH_MESTRE, DescricaoCabecalhoDAV) == 208);
static_assert(offsetof(REG_QH_MESTRE, AdereHorarioVerao) == 220);
static_assert(offsetof(REG_QH_MESTRE, CupomFiscalSolicitarCpfCnpj) == 237);
static_assert(offsetof(REG_QH_MESTRE, CupomFiscalHabilitarDescontoUnitario) == 239);
static_assert(offsetof(REG_QH_MESTRE, UtilizaBalanca) == 242);
static_assert(offsetof(REG_QH_MESTRE, IdentificadorCodigoBarras) == 243);
static_assert(offsetof(REG_QH_MESTRE, QtdCodProdCodigoBarras) == 247);
static_assert(offsetof(REG_QH_MESTRE, CupomFiscalConfirmarFinalizacaoPagto) == 260);
static_assert(offsetof(REG_QH_MESTRE, FlagAtualizacaoAutomaticaVelmo) == 494);
static_assert(offsetof(REG_QH_MESTRE, DataUltimaAtualizacaoAutomaticaVelmo) == 498);
static_assert(offsetof(REG_QH_MESTRE, HoraUltimaAtualizacaoAutomaticaVelmo) == 502);
static_assert(offsetof(REG_QH_MESTRE, MinutosEntreAtualizaAutomaticaVelmo) == 506);
static_assert(offsetof(REG_QH_MESTRE, PonteiroMensagemNotaPromissoria) == 508);

// The size splits into 224 stamped bytes and the 32 of the MD5.
static_assert(sizeof(REG_QH_MESTRE_FILIAL) == 256);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, PonteiroFilial) == 16);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, PonteiroMensagemRodape) == 36);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, DataUltimoMapImpresso) == 40);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, MinutosEntreSincronizacoes) == 48);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, AdereHorarioVerao) == 50);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, CupomFiscalConfirmarFinalizacaoPagto) == 69);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, PosicaoLimiteDesconto) == 166);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, QuantidadeLimiteDesconto) == 170);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, CupomFiscalMinutosAtualizacaoDados) == 172);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, DataInicioOperacaoECF) == 174);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, UFFilial) == 178);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_TipoFuncionamentoRede) == 182);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_TrocoCartao) == 192);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_EmiteDAVOS) == 201);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_Perfil) == 207);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_ImprimirCodBarrasPV) == 210);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, PermiteMultiplasTabelasPreco) == 211);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, PermiteTrocaTabPreco) == 212);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, MD5) == 224);

static_assert(sizeof(REG_QH_LIMITE_DESCONTO) == 16);
static_assert(offsetof(REG_QH_LIMITE_DESCONTO, PonteiroUsuario) == 8);
static_assert(offsetof(REG_QH_LIMITE_DESCONTO, TipoLimiteDesconto) == 12);

// 8 + 30 + 2 + 32 = 72; the two reserved bytes put the MD5 at 40.
static_assert(sizeof(REG_QH_CTRL_EMISSOR_ECF) == 72);
static_assert(offsetof(REG_QH_CTRL_EMISSOR_ECF, NumeroSerial) == 8);
static_assert(offsetof(REG_QH_CTRL_EMISSOR_ECF, MD5) == 40);

static_assert(sizeof(REG_QH_LOG_COO) == 144);
static_assert(offsetof(REG_QH_LOG_COO, NumeroCOO) == 24);
static_assert(offsetof(REG_QH_LOG_COO, NumeroGRG) == 44);
static_assert(offsetof(REG_QH_LOG_COO, DataMovimentacao) == 48);
static_assert(offsetof(REG_QH_LOG_COO, PonteiroECF) == 60);
static_assert(offsetof(REG_QH_LOG_COO, TipoOperacao) == 64);
static_assert(offsetof(REG_QH_LOG_COO, NumeroSerial) == 66);
static_assert(offsetof(REG_QH_LOG_COO, IntegradoBaseCentral) == 96);
static_assert(offsetof(REG_QH_LOG_COO, OrigemBaseCentral) == 97);
static_assert(offsetof(REG_QH_LOG_COO, MD5) == 112);

static_assert(sizeof(REG_QH_MONITORAMENTO_SINCRONIZACAO) == 192);
static_assert(offsetof(REG_QH_MONITORAMENTO_SINCRONIZACAO, DataAtualizacaoVendedor) == 12);
static_assert(offsetof(REG_QH_MONITORAMENTO_SINCRONIZACAO, DataAtualizacaoControle) == 68);
static_assert(offsetof(REG_QH_MONITORAMENTO_SINCRONIZACAO, DataAtualizacaoBaseCentral) == 76);
static_assert(offsetof(REG_QH_MONITORAMENTO_SINCRONIZACAO, DataUltimoMovimento) == 84);

// Six amounts of 8 bytes put NumeroCOO at 48, and seven 4-byte numbers then lead to QtdFormasPagto
// at 76.
static_assert(sizeof(REG_QH_TROCA_OPERADOR) == 104);
static_assert(offsetof(REG_QH_TROCA_OPERADOR, NumeroCOO) == 48);
static_assert(offsetof(REG_QH_TROCA_OPERADOR, DataTroca) == 64);
static_assert(offsetof(REG_QH_TROCA_OPERADOR, PosicaoFormaPagto) == 72);
static_assert(offsetof(REG_QH_TROCA_OPERADOR, QtdFormasPagto) == 76);
static_assert(offsetof(REG_QH_TROCA_OPERADOR, IntegradoBaseCentral) == 78);

static_assert(sizeof(REG_QH_TROCA_OPERADOR_PAGTO) == 32);
static_assert(offsetof(REG_QH_TROCA_OPERADOR_PAGTO, PonteiroFormaPagto) == 8);

static_assert(sizeof(REG_QH_ATALHO) == 24);
static_assert(offsetof(REG_QH_ATALHO, Tecla) == 8);
static_assert(offsetof(REG_QH_ATALHO, Excluido) == 10);
static_assert(offsetof(REG_QH_ATALHO, MostraAtalho) == 11);

static_assert(sizeof(REG_QH_EXPORTACAO) == 136);
static_assert(offsetof(REG_QH_EXPORTACAO, Excluido) == 16);
static_assert(offsetof(REG_QH_EXPORTACAO, Separador) == 17);
static_assert(offsetof(REG_QH_EXPORTACAO, Codigo) == 18);
static_assert(offsetof(REG_QH_EXPORTACAO, Nome) == 26);
static_assert(offsetof(REG_QH_EXPORTACAO, TipoExportacao) == 78);
static_assert(offsetof(REG_QH_EXPORTACAO, Cancelados) == 79);

static_assert(sizeof(REG_QH_EXPORTACAO_CAMPO) == 24);
static_assert(offsetof(REG_QH_EXPORTACAO_CAMPO, Tamanho) == 4);
static_assert(offsetof(REG_QH_EXPORTACAO_CAMPO, SeparadorDataHora) == 10);
static_assert(sizeof(REG_QH_EXPORTACAO_CATEGORIA) == 24);

// Record lengths and the stamped spans (bytes before the MD5).
inline constexpr uint32_t kTamanhoRegistroMestre = sizeof(REG_QH_MESTRE);
// Taken from sizeof, so a length cannot drift from its struct; the checks above hold this one at
// 256.
inline constexpr uint32_t kTamanhoRegistroMestreFilial = sizeof(REG_QH_MESTRE_FILIAL);
inline constexpr uint32_t kTamanhoRegistroControleECF = sizeof(REG_QH_CTRL_EMISSOR_ECF);
inline constexpr uint32_t kTamanhoRegistroLogCOO = sizeof(REG_QH_LOG_COO);
inline constexpr uint32_t kTamanhoRegistroSincronizacao =
    sizeof(REG_QH_MONITORAMENTO_SINCRONIZACAO);
inline constexpr uint32_t kTamanhoRegistroTrocaOperador = sizeof(REG_QH_TROCA_OPERADOR);
inline constexpr uint32_t kTamanhoRegistroAtalho = sizeof(REG_QH_ATALHO);
inline constexpr uint32_t kTamanhoRegistroExportacao = sizeof(REG_QH_EXPORTACAO);
