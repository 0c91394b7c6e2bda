/*
 * Fixes the byte layout of eight record types as plain structs; there is no reading or writing
 * code here. Numbers come first, followed by text arrays where a record has them, then one-byte
 * fields and a reserved tail that fills the record to its stated size. One-byte packing keeps
 * padding out, so an offset is the sum of the widths before it. The VB_TAMANHO and VB_OFFSET lines
 * after the structs state the expected figures and must be kept in step with them.
 */
#pragma once
// Disk records of customers, sellers, payment forms and terms, messages, price
// tables and units as the ERP update run writes them ("QHCLIENT.DAT",
// "QHVENDED.DAT", "QHFRMPGT.DAT", "QHCNDPGT.DAT", "QHMENSGM.DAT",
// "QHTABPRE.DAT", "QHTPRITM.DAT", "QHMEDIDA.DAT"). Byte-exact.
// "PonteiroVelmo*" fields hold ERP record numbers; the other "Ponteiro*"
// fields hold positions in the local files, filled after the run.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
// Twelve four-byte numbers take bytes 0 to 47, the text fields 48 to 459 and the one-byte fields
// 460 to 464. Widening a text field would shift everything after it and make existing files
// unreadable.
struct REG_QH_CLIENTE {
    uint32_t PonteiroVelmoCliente;
    uint32_t PonteiroVelmoTabPrecoProduto;
    uint32_t PonteiroVelmoTabPrecoServico;
    uint32_t PonteiroVelmoMunicipio;
    // The local counterpart of PonteiroVelmoTabPrecoProduto. The two number spaces are unrelated,
    // so neither value can stand in for the other.
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t Numero;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroVelmoFormaPagamento;
    uint32_t PonteiroVelmoCondicaoPagamento;
    uint32_t PonteiroFormaPagamento;
    uint32_t PonteiroCondicaoPagamento;
    char CnpjCpf[20];
    char Codigo[12];
    char Nome[52];
    char Endereco[42];
    char Bairro[22];
    char Complemento[22];
    char NomeCidade[42];
    char SiglaEstado[4];
    char InscricaoEstadual[22];
    char InscricaoSuframa[10];
    char CEP[18];
    char InscricaoMunicipal[22];
    char CEI[14];
    char InscricaoEstadualSub[20];
    char Fone1[12];
    char Fax[12];
    char Email[66];
    uint8_t VendaBloqueada;
    uint8_t Excluido;
    uint8_t TipoPessoa;
    uint8_t Brasil;
    uint8_t SemNumero;
    // Reserved fields carry their decimal offset in the name: 465 + 55 = 520, the record size. A
    // new one-byte field would take its byte from here and leave 54, with the name changed to the
    // new offset.
    uint8_t Reservado465[55];
};

struct REG_QH_VENDEDOR {
    // Here the local position comes before the ERP number, the reverse of the order in
    // REG_QH_FORMA_PAGAMENTO; assign these by name, not by place.
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoVendedor;
    char Codigo[12];
    char Nome[50];
    uint8_t Excluido;
    uint8_t Reservado75[37];
};

// The two AdminSacado pointers name the same party, first by ERP record number and then by local
// position. The text ends at 12 + 12 + 52 + 16 = 92, where the one-byte fields begin.
struct REG_QH_FORMA_PAGAMENTO {
    uint32_t PonteiroVelmoFormaPagto;
    uint32_t PonteiroVelmoAdminSacado;
    uint32_t PonteiroAdminSacado;
    char Codigo[12];
    char Descricao[52];
    char TotalizadorTEF[16];
    uint8_t EmitirCNFVinculado;
    uint8_t TipoPagamento;
    uint8_t TipoTEF;
    uint8_t TipoConsultaCheque;
    uint8_t Excluido;  // set when the ERP does not offer the form at the point of sale
    uint8_t TipoContaAdminSacado;
    uint8_t Reservado98[46];
};

struct REG_QH_CONDICAO_PAGAMENTO {
    // CY is the Windows currency type, a 64-bit integer scaled by 10,000, so 2.5 is stored as
    // 25000. Placed first, it falls on an eight-byte boundary within the record.
    CY PercentualDescAcresc;
    uint32_t PonteiroVelmoCondicaoPagto;
    uint32_t PrimeiraParcela;
    // Computed as year * 10000 + month * 100 + day, so comparing two of these as plain integers
    // also orders them by date.
    uint32_t DataValidade;  // yyyymmdd
    uint32_t QuantidadeParcelas;
    char Codigo[12];
    char Nome[52];
    uint8_t TipoVistaPrazo;
    uint8_t TipoDescAcresc;
    uint8_t AbaterEntrada;
    uint8_t TipoAcrescimo;
    uint8_t TipoJuros;
    uint8_t TipoAmortizacao;
    uint8_t PossuiEntrada;
    uint8_t Excluido;
    uint8_t Reservado96[32];
};

// The text takes 502 of the 552 bytes, from 16 to 517, which puts the flag directly behind it at
// 518.
struct REG_QH_MENSAGEM {
    uint32_t PonteiroVelmoMensagem;
    char CodigoMensagem[12];
    char TextoMensagem[502];
    uint8_t Excluido;
    uint8_t Reservado519[33];
};

struct REG_QH_TABELA_PRECO {
    uint32_t PonteiroVelmoTabelaPreco;
    // Together with QuantidadeItens this describes the table's items as a start and a count, so
    // the two have to change together.
    uint32_t PrimeiroItem;
    uint32_t DataValidadeLimite;  // yyyymmdd
    uint32_t QuantidadeItens;
    char CodigoTabelaPreco[12];
    char NomeTabelaPreco[52];
    uint8_t TipoProdutoServico;
    uint8_t ConsiderarIPI;
    uint8_t Excluido;
    uint8_t Reservado83[37];
};

// At 32 bytes, the smallest record here: two CY values take 16 bytes, two four-byte numbers 8,
// three two-byte numbers 6, and the type and reserved bytes the last 2.
struct REG_QH_TABELA_PRECO_ITEM {
    CY PrecoVenda;
    CY DescontoMaximo;
    uint32_t PosicaoChave;  // key record of the product line
    // An exception to the naming rule above: despite lacking "Velmo" in its name, this holds an
    // ERP number, not a local position.
    uint32_t PonteiroProdutoServico;  // ERP pointer
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint8_t TipoTabela;
    uint8_t Reservado31[1];
};

// The text fields end at 4 + 12 + 42 = 58, an even offset that holds a one-byte field, so nothing
// has to be aligned after them.
struct REG_QH_UNIDADE_MEDIDA {
    uint32_t PonteiroVelmoUnidadeMedida;
    char Codigo[12];
    char Descricao[42];
    uint8_t CasasDecimais;
    uint8_t TipoProdutoServico;
    uint8_t Excluido;
    uint8_t Reservado61[35];
};
#pragma pack(pop)

// 48 bytes of numbers, 412 of text, 5 one-byte fields and 55 reserved bytes add up to 520.
VB_TAMANHO(REG_QH_CLIENTE, 520);
VB_OFFSET(REG_QH_CLIENTE, PonteiroVelmoMunicipio, 12);
VB_OFFSET(REG_QH_CLIENTE, Numero, 24);
VB_OFFSET(REG_QH_CLIENTE, PonteiroVelmoFormaPagamento, 32);
VB_OFFSET(REG_QH_CLIENTE, PonteiroCondicaoPagamento, 44);
VB_OFFSET(REG_QH_CLIENTE, CnpjCpf, 48);
VB_OFFSET(REG_QH_CLIENTE, Codigo, 68);
VB_OFFSET(REG_QH_CLIENTE, Nome, 80);
VB_OFFSET(REG_QH_CLIENTE, Endereco, 132);
VB_OFFSET(REG_QH_CLIENTE, Bairro, 174);
VB_OFFSET(REG_QH_CLIENTE, Complemento, 196);
VB_OFFSET(REG_QH_CLIENTE, NomeCidade, 218);
VB_OFFSET(REG_QH_CLIENTE, SiglaEstado, 260);
VB_OFFSET(REG_QH_CLIENTE, InscricaoEstadual, 264);
VB_OFFSET(REG_QH_CLIENTE, InscricaoSuframa, 286);
VB_OFFSET(REG_QH_CLIENTE, CEP, 296);
VB_OFFSET(REG_QH_CLIENTE, InscricaoMunicipal, 314);
VB_OFFSET(REG_QH_CLIENTE, CEI, 336);
VB_OFFSET(REG_QH_CLIENTE, InscricaoEstadualSub, 350);
VB_OFFSET(REG_QH_CLIENTE, Fone1, 370);
VB_OFFSET(REG_QH_CLIENTE, Fax, 382);
// The last text field: 394 + 66 = 460, the offset stated for VendaBloqueada on the next line.
VB_OFFSET(REG_QH_CLIENTE, Email, 394);
VB_OFFSET(REG_QH_CLIENTE, VendaBloqueada, 460);
VB_OFFSET(REG_QH_CLIENTE, Excluido, 461);
VB_OFFSET(REG_QH_CLIENTE, SemNumero, 464);

VB_TAMANHO(REG_QH_VENDEDOR, 112);
VB_OFFSET(REG_QH_VENDEDOR, PonteiroVelmoVendedor, 8);
VB_OFFSET(REG_QH_VENDEDOR, Codigo, 12);
VB_OFFSET(REG_QH_VENDEDOR, Nome, 24);
VB_OFFSET(REG_QH_VENDEDOR, Excluido, 74);

VB_TAMANHO(REG_QH_FORMA_PAGAMENTO, 144);
VB_OFFSET(REG_QH_FORMA_PAGAMENTO, PonteiroAdminSacado, 8);
VB_OFFSET(REG_QH_FORMA_PAGAMENTO, Codigo, 12);
VB_OFFSET(REG_QH_FORMA_PAGAMENTO, Descricao, 24);
VB_OFFSET(REG_QH_FORMA_PAGAMENTO, TotalizadorTEF, 76);
VB_OFFSET(REG_QH_FORMA_PAGAMENTO, EmitirCNFVinculado, 92);
VB_OFFSET(REG_QH_FORMA_PAGAMENTO, Excluido, 96);
VB_OFFSET(REG_QH_FORMA_PAGAMENTO, TipoContaAdminSacado, 97);

// 8 for the CY, 16 for four numbers, 64 for text, 8 one-byte fields and 32 reserved give 128.
VB_TAMANHO(REG_QH_CONDICAO_PAGAMENTO, 128);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, PonteiroVelmoCondicaoPagto, 8);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, PrimeiraParcela, 12);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, DataValidade, 16);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, QuantidadeParcelas, 20);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, Codigo, 24);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, Nome, 36);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, TipoVistaPrazo, 88);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, PossuiEntrada, 94);
VB_OFFSET(REG_QH_CONDICAO_PAGAMENTO, Excluido, 95);

VB_TAMANHO(REG_QH_MENSAGEM, 552);
VB_OFFSET(REG_QH_MENSAGEM, CodigoMensagem, 4);
VB_OFFSET(REG_QH_MENSAGEM, TextoMensagem, 16);
VB_OFFSET(REG_QH_MENSAGEM, Excluido, 518);

VB_TAMANHO(REG_QH_TABELA_PRECO, 120);
VB_OFFSET(REG_QH_TABELA_PRECO, DataValidadeLimite, 8);
VB_OFFSET(REG_QH_TABELA_PRECO, CodigoTabelaPreco, 16);
VB_OFFSET(REG_QH_TABELA_PRECO, NomeTabelaPreco, 28);
VB_OFFSET(REG_QH_TABELA_PRECO, TipoProdutoServico, 80);
VB_OFFSET(REG_QH_TABELA_PRECO, Excluido, 82);

// 16 + 8 + 6 + 1 + 1 = 32; the last reserved byte keeps the size a multiple of eight.
VB_TAMANHO(REG_QH_TABELA_PRECO_ITEM, 32);
VB_OFFSET(REG_QH_TABELA_PRECO_ITEM, PosicaoChave, 16);
VB_OFFSET(REG_QH_TABELA_PRECO_ITEM, PonteiroProdutoServico, 20);
VB_OFFSET(REG_QH_TABELA_PRECO_ITEM, PonteiroItemGrade1, 24);
VB_OFFSET(REG_QH_TABELA_PRECO_ITEM, TipoTabela, 30);

VB_TAMANHO(REG_QH_UNIDADE_MEDIDA, 96);
VB_OFFSET(REG_QH_UNIDADE_MEDIDA, Codigo, 4);
VB_OFFSET(REG_QH_UNIDADE_MEDIDA, Descricao, 16);
VB_OFFSET(REG_QH_UNIDADE_MEDIDA, CasasDecimais, 58);
VB_OFFSET(REG_QH_UNIDADE_MEDIDA, Excluido, 60);
