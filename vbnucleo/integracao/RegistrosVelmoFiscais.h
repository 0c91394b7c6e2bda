/*
 * Fixes the byte layout of the records for report setup, fiscal data, equipment, configuration and
 * credit position that cross the boundary to the ERP library. Some are flat and can be handled as
 * one block; others keep a count or length in the header and a native pointer to a separate array
 * or text, which has to be released before the header. The assertions after the pack pop repeat
 * the layout as numbers, so a moved or resized field stops the build instead of shifting data at
 * run time.
 */
#pragma once
// ERP records of reports, fiscal-file data, service-order master data, configuration and finance,
// laid out as RegistrosVelmoBase.h says. Standard library only, like every RegistrosVelmo header.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/RegistrosVelmoBase.h"

#pragma pack(push, 1)

// The text sizes are not shared with REG_VQQH_REL_INICIALIZA_GERADOR: Componente takes 9
// characters here and 3 there, so a value copied across may have to be cut. Empresa has 30 bytes
// in both, but starts at 8 here and at 6 there.
struct REG_VQQH_REL_INICIALIZACAO {
    int32_t TipoLinhaSubordinada;
    int32_t Retorno;
    char Empresa[30];
    char Componente[10];
    char Titulo[100];
    char Relatorio[256];
};

// With three inline texts of 256 bytes, the record reaches 812 bytes and owns no other block. A
// file name longer than 255 characters does not fit and would overwrite RelatorioSelecionado if
// copied without a limit.
struct REG_VQQH_REL_INICIALIZA_GERADOR {
    int32_t NumeroSessao;
    uint16_t PonteiroUsuario;
    char Empresa[30];
    char Modulo[4];
    char Componente[4];
    char NomeEmpresa[256];
    char NomeArquivo[256];
    char RelatorioSelecionado[256];
};

// The one-byte boolean is followed by three reserved bytes, giving 12, a multiple of the 4-byte
// integers.
struct REG_VQQH_REL_CONFIG_GERADOR {
    int32_t QuantCampos;
    int32_t TipoDemonstrarFiltros;
    uint8_t UtilizaLinhaSubordinada;  // boolean
    uint8_t Reservado9[3];
};

// Tamanho has 16 bits, so a width above 65535 cannot be expressed. The last reserved byte makes
// the size even, which keeps the 16-bit fields aligned in an array.
struct REG_VQQH_REL_ADICIONA_DETALHE {
    uint16_t CodigoCampo;
    uint16_t TipoCampo;
    uint16_t Tamanho;
    uint8_t RepetirLinha;  // boolean
    uint8_t Reservado7[1];
};

// Element of ListaContabilista. Several texts are shorter than their counterparts in
// REG_VQQH_CLIENTE_V01 (CEP 10 against 18, Fax 10 against 12, Email 60 against 66), so data taken
// from there needs its length checked. A CEP with its hyphen, 9 characters, fills the field
// exactly with the terminator.
struct REG_VQQH_CONTABILISTA_V01 {
    uint32_t CodigoMunicipioIBGE;
    char Nome[60];
    char CPF[16];
    char CNPJ[20];
    char CRC[16];
    char CEP[10];
    char Endereco[60];
    char NumeroEndereco[6];
    char ComplementoEndereco[40];
    char Bairro[40];
    char NomeCidade[42];
    char UF[4];
    char Telefone[10];
    char Fax[10];
    char Email[60];
    uint8_t Reservado398[18];
};

// Element of ListaContribuinte. Its date has 16 bits, which leaves UF at the even offset 2 and the
// registration text at 6.
struct REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01 {
    uint16_t DataInclusaoAlteracao;
    char UF[4];
    char InscricaoEstadual[22];
    uint8_t Reservado28[12];
};

// Header with two arrays in blocks of their own. The counts and the pointers come in opposite
// order: the contributor count is first, but the accountant list is. Two pointers make it 128
// bytes, against 120 in the 32-bit form.
struct REG_VQQH_DADOS_ATO_COTEPE_V01 {
    uint32_t QuantidadeContribuinte;
    // A single byte, so at most 255 accountants can be announced. It also puts NomeFantasia at the
    // odd offset 5, which is harmless for char data.
    uint8_t QuantidadeContabilista;
    char NomeFantasia[80];
    char InscricaoSuframa[10];
    char CodigoICMS[6];
    char CodigoISSQN[6];
    // Five bytes move the first pointer from 107 to 112, a multiple of 8.
    uint8_t Reservado107[5];
    REG_VQQH_CONTABILISTA_V01* ListaContabilista;
    REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01* ListaContribuinte;
};

// Texts are inline, with the legal description limited to 311 characters, so the 448-byte record
// needs one release only.
struct REG_VQQH_NATUREZA_OPERACAO_V01 {
    uint16_t Filial;
    uint16_t PonteiroNatureza;
    char Classificacao[22];
    char Nome[82];
    char CFOP[22];
    char DescricaoLegal[312];
    char CFPS[4];
    uint8_t Reservado446[2];
};

// Keeps its code inline, while the description is a separate block whose length goes into the
// 16-bit TamanhoDescricao. Size 40, or 36 in the 32-bit form.
struct REG_VQQH_EQUIPAMENTO_V01 {
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint16_t TamanhoDescricao;
    char Codigo[10];
    uint8_t Reservado24[8];
    char* Descricao;
};

// Here both texts are outside the record, so two blocks have to be released before it. In the
// 32-bit form Descricao sits at 20 instead of 24, since one pointer comes before it.
struct REG_VQQH_MARCA_MODELO_V02 {
    uint32_t PonteiroMarcaModelo;
    uint16_t TamanhoCodigo;
    uint16_t TamanhoDescricao;
    uint8_t Tipo;
    uint8_t Reservado9[7];
    char* Codigo;
    char* Descricao;
};

// The fields end at 4 + 10 + 66 = 80, and 12 reserved bytes give the stride of 92.
struct REG_VQQH_CATEGORIA_V02 {
    uint32_t PonteiroVelmoCategoria;
    char Codigo[10];
    char Descricao[66];
    uint8_t Reservado80[12];
};

// Only the first 55 bytes have named fields; the reserve of 4041 fills the record to 4096. Whoever
// allocates it must provide the full size, not just the named part.
struct REG_VQQH_CONFIGURACOES_V05 {
    uint8_t BloquearFaturamentoCreditoDisponivel;
    uint8_t BloquearFaturamentoValorEmAtraso;
    uint8_t BloquearFaturamentoDiasEmAtraso;
    char FonteVlrAproxTributos[52];
    uint8_t Reservado55[4041];
};

// Element of ListaTitulo. The 120-byte stride is a multiple of 8, so VlrTitulo stays aligned along
// the array; an amount of 250.00 is held as 2500000.
struct REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05 {
    int64_t VlrTitulo;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t PonteiroFormaPagto;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    char NumeroDocumento[64];
    uint8_t Reservado88[32];
};

// Two CURRENCY values, then the count for ListaTitulo. The 44 reserved bytes after the pointer end
// the record at 76, where an unpacked layout would round up to 80; in the 32-bit form it has 72
// bytes and the reserve starts at 28.
struct REG_VQQH_POSICAO_FINANCEIRA_V05 {
    int64_t VlrLimiteCredito;  // CURRENCY
    int64_t VlrDisponivel;     // CURRENCY
    uint32_t DataValidadeLimiteCredito;
    uint32_t QuantidadeTitulo;
    REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05* ListaTitulo;
    uint8_t Reservado32[44];
};

// Five independent bytes, so more than one can be set at the same time; test them one by one.
struct REG_VQQH_LIMITE_CREDITO_V05 {
    uint8_t FaturaUltrapassaCredito;
    uint8_t TitulosVencidosUltrapassamCredito;
    uint8_t VlrDocumentoInferiorAoVlrMinimo;
    uint8_t VendaBloqueada;
    uint8_t MaiorAtrasoSuperiorAoLimiteDiasAtraso;
    uint8_t Reservado5[59];
};

#pragma pack(pop)

VQQH_TAMANHO(REG_VQQH_REL_INICIALIZACAO, 404);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZACAO, TipoLinhaSubordinada, 0);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZACAO, Retorno, 4);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZACAO, Empresa, 8);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZACAO, Componente, 38);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZACAO, Titulo, 48);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZACAO, Relatorio, 148);

VQQH_TAMANHO(REG_VQQH_REL_INICIALIZA_GERADOR, 812);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, NumeroSessao, 0);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, PonteiroUsuario, 4);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, Empresa, 6);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, Modulo, 36);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, Componente, 40);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, NomeEmpresa, 44);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, NomeArquivo, 300);
VQQH_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, RelatorioSelecionado, 556);

VQQH_TAMANHO(REG_VQQH_REL_CONFIG_GERADOR, 12);
VQQH_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, QuantCampos, 0);
VQQH_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, TipoDemonstrarFiltros, 4);
VQQH_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, UtilizaLinhaSubordinada, 8);
VQQH_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, Reservado9, 9);

VQQH_TAMANHO(REG_VQQH_REL_ADICIONA_DETALHE, 8);
VQQH_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, CodigoCampo, 0);
VQQH_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, TipoCampo, 2);
VQQH_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, Tamanho, 4);
VQQH_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, RepetirLinha, 6);
VQQH_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, Reservado7, 7);

VQQH_TAMANHO(REG_VQQH_CONTABILISTA_V01, 416);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, CodigoMunicipioIBGE, 0);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, Nome, 4);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, CPF, 64);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, CNPJ, 80);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, CRC, 100);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, CEP, 116);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, Endereco, 126);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, NumeroEndereco, 186);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, ComplementoEndereco, 192);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, Bairro, 232);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, NomeCidade, 272);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, UF, 314);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, Telefone, 318);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, Fax, 328);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, Email, 338);
VQQH_OFFSET(REG_VQQH_CONTABILISTA_V01, Reservado398, 398);

VQQH_TAMANHO(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, 40);
VQQH_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, DataInclusaoAlteracao, 0);
VQQH_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, UF, 2);
VQQH_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, InscricaoEstadual, 6);
VQQH_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, Reservado28, 28);

// 112 for the fixed part plus two pointers of 8 bytes gives 128.
VQQH_TAMANHO(REG_VQQH_DADOS_ATO_COTEPE_V01, 128);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, QuantidadeContribuinte, 0);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, QuantidadeContabilista, 4);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, NomeFantasia, 5);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, InscricaoSuframa, 85);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, CodigoICMS, 95);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, CodigoISSQN, 101);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, Reservado107, 107);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, ListaContabilista, 112);
VQQH_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, ListaContribuinte, 120);

VQQH_TAMANHO(REG_VQQH_NATUREZA_OPERACAO_V01, 448);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Filial, 0);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, PonteiroNatureza, 2);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Classificacao, 4);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Nome, 26);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, CFOP, 108);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, DescricaoLegal, 130);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, CFPS, 442);
VQQH_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Reservado446, 446);

VQQH_TAMANHO(REG_VQQH_EQUIPAMENTO_V01, 40);
VQQH_OFFSET(REG_VQQH_EQUIPAMENTO_V01, PonteiroEquipamento, 0);
VQQH_OFFSET(REG_VQQH_EQUIPAMENTO_V01, PonteiroMarca, 4);
VQQH_OFFSET(REG_VQQH_EQUIPAMENTO_V01, PonteiroModelo, 8);
VQQH_OFFSET(REG_VQQH_EQUIPAMENTO_V01, TamanhoDescricao, 12);
VQQH_OFFSET(REG_VQQH_EQUIPAMENTO_V01, Codigo, 14);
VQQH_OFFSET(REG_VQQH_EQUIPAMENTO_V01, Reservado24, 24);
VQQH_OFFSET(REG_VQQH_EQUIPAMENTO_V01, Descricao, 32);

VQQH_TAMANHO(REG_VQQH_MARCA_MODELO_V02, 32);
VQQH_OFFSET(REG_VQQH_MARCA_MODELO_V02, PonteiroMarcaModelo, 0);
VQQH_OFFSET(REG_VQQH_MARCA_MODELO_V02, TamanhoCodigo, 4);
VQQH_OFFSET(REG_VQQH_MARCA_MODELO_V02, TamanhoDescricao, 6);
VQQH_OFFSET(REG_VQQH_MARCA_MODELO_V02, Tipo, 8);
VQQH_OFFSET(REG_VQQH_MARCA_MODELO_V02, Reservado9, 9);
VQQH_OFFSET(REG_VQQH_MARCA_MODELO_V02, Codigo, 16);
VQQH_OFFSET(REG_VQQH_MARCA_MODELO_V02, Descricao, 24);

VQQH_TAMANHO(REG_VQQH_CATEGORIA_V02, 92);
VQQH_OFFSET(REG_VQQH_CATEGORIA_V02, PonteiroVelmoCategoria, 0);
VQQH_OFFSET(REG_VQQH_CATEGORIA_V02, Codigo, 4);
VQQH_OFFSET(REG_VQQH_CATEGORIA_V02, Descricao, 14);
VQQH_OFFSET(REG_VQQH_CATEGORIA_V02, Reservado80, 80);

// The first three offsets are consecutive because these settings take one byte each; giving one of
// them a wider type would break the checks after it.
VQQH_TAMANHO(REG_VQQH_CONFIGURACOES_V05, 4096);
VQQH_OFFSET(REG_VQQH_CONFIGURACOES_V05, BloquearFaturamentoCreditoDisponivel, 0);
VQQH_OFFSET(REG_VQQH_CONFIGURACOES_V05, BloquearFaturamentoValorEmAtraso, 1);
VQQH_OFFSET(REG_VQQH_CONFIGURACOES_V05, BloquearFaturamentoDiasEmAtraso, 2);
VQQH_OFFSET(REG_VQQH_CONFIGURACOES_V05, FonteVlrAproxTributos, 3);
VQQH_OFFSET(REG_VQQH_CONFIGURACOES_V05, Reservado55, 55);

VQQH_TAMANHO(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, 120);
VQQH_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, VlrTitulo, 0);
VQQH_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, PonteiroFilial, 8);
VQQH_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, PonteiroFormaPagto, 12);
VQQH_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, DataEmissao, 16);
VQQH_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, DataVencimento, 20);
VQQH_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, NumeroDocumento, 24);
VQQH_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, Reservado88, 88);

// The odd-looking 76 comes from 32 + 44 and must not be rounded to a multiple of 8.
VQQH_TAMANHO(REG_VQQH_POSICAO_FINANCEIRA_V05, 76);
VQQH_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, VlrLimiteCredito, 0);
VQQH_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, VlrDisponivel, 8);
VQQH_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, DataValidadeLimiteCredito, 16);
VQQH_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, QuantidadeTitulo, 20);
VQQH_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, ListaTitulo, 24);
VQQH_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, Reservado32, 32);

VQQH_TAMANHO(REG_VQQH_LIMITE_CREDITO_V05, 64);
VQQH_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, FaturaUltrapassaCredito, 0);
VQQH_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, TitulosVencidosUltrapassamCredito, 1);
VQQH_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, VlrDocumentoInferiorAoVlrMinimo, 2);
VQQH_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, VendaBloqueada, 3);
VQQH_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, MaiorAtrasoSuperiorAoLimiteDiasAtraso, 4);
VQQH_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, Reservado5, 5);
