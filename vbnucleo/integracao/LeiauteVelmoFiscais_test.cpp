/*
 * Pins the memory layout and text handling of the ERP records for the report generator, company
 * and accountant data, operation natures, equipment, categories, settings and credit. Three
 * independent checks run here: a table of sizes and offsets looks at the raw REG_VQQH structures,
 * a table of text fields exercises the CQHVQ classes, and a type list runs one common test on
 * those same classes. These structures cross into a separately built library by address, so a
 * moved field would be misread there without a compile error. A new record needs its entry in each
 * place that applies, since nothing reports an absent row.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"
#include "vbnucleo/integracao/QHVQDadosAtoCotepe.h"
#include "vbnucleo/integracao/QHVQDadosCategoria.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracoes.h"
#include "vbnucleo/integracao/QHVQDadosContabilista.h"
#include "vbnucleo/integracao/QHVQDadosContribuinteSubstituto.h"
#include "vbnucleo/integracao/QHVQDadosEquipamento.h"
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"
#include "vbnucleo/integracao/QHVQDadosLimiteCredito.h"
#include "vbnucleo/integracao/QHVQDadosMarcaModelo.h"
#include "vbnucleo/integracao/QHVQDadosNaturezaOperacao.h"
#include "vbnucleo/integracao/QHVQDadosPosicaoFinanceira.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/integracao/QHVQDadosTituloPosicaoFinanceira.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/LeiauteTeste.h"

namespace {

// Size of every ERP record and offset of every field, reserved areas included.
// A record is 4 bytes longer per pointer than its 32-bit form, and a field
// after pointers sits 4 bytes further per pointer before it.
const CasoLeiaute kCasos[] = {
    VB_CASO_TAMANHO(REG_VQQH_REL_INICIALIZACAO, 404),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZACAO, TipoLinhaSubordinada, 0),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZACAO, Retorno, 4),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZACAO, Empresa, 8),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZACAO, Componente, 38),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZACAO, Titulo, 48),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZACAO, Relatorio, 148),
    VB_CASO_TAMANHO(REG_VQQH_REL_INICIALIZA_GERADOR, 812),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, NumeroSessao, 0),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, PonteiroUsuario, 4),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, Empresa, 6),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, Modulo, 36),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, Componente, 40),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, NomeEmpresa, 44),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, NomeArquivo, 300),
    VB_CASO_OFFSET(REG_VQQH_REL_INICIALIZA_GERADOR, RelatorioSelecionado, 556),
    VB_CASO_TAMANHO(REG_VQQH_REL_CONFIG_GERADOR, 12),
    VB_CASO_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, QuantCampos, 0),
    VB_CASO_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, TipoDemonstrarFiltros, 4),
    VB_CASO_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, UtilizaLinhaSubordinada, 8),
    VB_CASO_OFFSET(REG_VQQH_REL_CONFIG_GERADOR, Reservado9, 9),
    VB_CASO_TAMANHO(REG_VQQH_REL_ADICIONA_DETALHE, 8),
    VB_CASO_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, CodigoCampo, 0),
    VB_CASO_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, TipoCampo, 2),
    VB_CASO_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, Tamanho, 4),
    VB_CASO_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, RepetirLinha, 6),
    VB_CASO_OFFSET(REG_VQQH_REL_ADICIONA_DETALHE, Reservado7, 7),
    VB_CASO_TAMANHO(REG_VQQH_DADOS_ATO_COTEPE_V01, 128),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, QuantidadeContribuinte, 0),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, QuantidadeContabilista, 4),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, NomeFantasia, 5),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, InscricaoSuframa, 85),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, CodigoICMS, 95),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, CodigoISSQN, 101),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, Reservado107, 107),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, ListaContabilista, 112),
    VB_CASO_OFFSET(REG_VQQH_DADOS_ATO_COTEPE_V01, ListaContribuinte, 120),
    VB_CASO_TAMANHO(REG_VQQH_CONTABILISTA_V01, 416),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, CodigoMunicipioIBGE, 0),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, Nome, 4),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, CPF, 64),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, CNPJ, 80),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, CRC, 100),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, CEP, 116),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, Endereco, 126),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, NumeroEndereco, 186),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, ComplementoEndereco, 192),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, Bairro, 232),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, NomeCidade, 272),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, UF, 314),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, Telefone, 318),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, Fax, 328),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, Email, 338),
    VB_CASO_OFFSET(REG_VQQH_CONTABILISTA_V01, Reservado398, 398),
    VB_CASO_TAMANHO(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, 40),
    VB_CASO_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, DataInclusaoAlteracao, 0),
    VB_CASO_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, UF, 2),
    VB_CASO_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, InscricaoEstadual, 6),
    VB_CASO_OFFSET(REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01, Reservado28, 28),
    VB_CASO_TAMANHO(REG_VQQH_NATUREZA_OPERACAO_V01, 448),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Filial, 0),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, PonteiroNatureza, 2),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Classificacao, 4),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Nome, 26),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, CFOP, 108),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, DescricaoLegal, 130),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, CFPS, 442),
    VB_CASO_OFFSET(REG_VQQH_NATUREZA_OPERACAO_V01, Reservado446, 446),
    VB_CASO_TAMANHO(REG_VQQH_EQUIPAMENTO_V01, 40),
    VB_CASO_OFFSET(REG_VQQH_EQUIPAMENTO_V01, PonteiroEquipamento, 0),
    VB_CASO_OFFSET(REG_VQQH_EQUIPAMENTO_V01, PonteiroMarca, 4),
    VB_CASO_OFFSET(REG_VQQH_EQUIPAMENTO_V01, PonteiroModelo, 8),
    VB_CASO_OFFSET(REG_VQQH_EQUIPAMENTO_V01, TamanhoDescricao, 12),
    VB_CASO_OFFSET(REG_VQQH_EQUIPAMENTO_V01, Codigo, 14),
    VB_CASO_OFFSET(REG_VQQH_EQUIPAMENTO_V01, Reservado24, 24),
    VB_CASO_OFFSET(REG_VQQH_EQUIPAMENTO_V01, Descricao, 32),
    VB_CASO_TAMANHO(REG_VQQH_MARCA_MODELO_V02, 32),
    VB_CASO_OFFSET(REG_VQQH_MARCA_MODELO_V02, PonteiroMarcaModelo, 0),
    VB_CASO_OFFSET(REG_VQQH_MARCA_MODELO_V02, TamanhoCodigo, 4),
    VB_CASO_OFFSET(REG_VQQH_MARCA_MODELO_V02, TamanhoDescricao, 6),
    VB_CASO_OFFSET(REG_VQQH_MARCA_MODELO_V02, Tipo, 8),
    VB_CASO_OFFSET(REG_VQQH_MARCA_MODELO_V02, Reservado9, 9),
    VB_CASO_OFFSET(REG_VQQH_MARCA_MODELO_V02, Codigo, 16),
    VB_CASO_OFFSET(REG_VQQH_MARCA_MODELO_V02, Descricao, 24),
    VB_CASO_TAMANHO(REG_VQQH_CATEGORIA_V02, 92),
    VB_CASO_OFFSET(REG_VQQH_CATEGORIA_V02, PonteiroVelmoCategoria, 0),
    VB_CASO_OFFSET(REG_VQQH_CATEGORIA_V02, Codigo, 4),
    VB_CASO_OFFSET(REG_VQQH_CATEGORIA_V02, Descricao, 14),
    VB_CASO_OFFSET(REG_VQQH_CATEGORIA_V02, Reservado80, 80),
    VB_CASO_TAMANHO(REG_VQQH_CONFIGURACOES_V05, 4096),
    VB_CASO_OFFSET(REG_VQQH_CONFIGURACOES_V05, BloquearFaturamentoCreditoDisponivel, 0),
    VB_CASO_OFFSET(REG_VQQH_CONFIGURACOES_V05, BloquearFaturamentoValorEmAtraso, 1),
    VB_CASO_OFFSET(REG_VQQH_CONFIGURACOES_V05, BloquearFaturamentoDiasEmAtraso, 2),
    VB_CASO_OFFSET(REG_VQQH_CONFIGURACOES_V05, FonteVlrAproxTributos, 3),
    VB_CASO_OFFSET(REG_VQQH_CONFIGURACOES_V05, Reservado55, 55),
    VB_CASO_TAMANHO(REG_VQQH_POSICAO_FINANCEIRA_V05, 76),
    VB_CASO_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, VlrLimiteCredito, 0),
    VB_CASO_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, VlrDisponivel, 8),
    VB_CASO_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, DataValidadeLimiteCredito, 16),
    VB_CASO_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, QuantidadeTitulo, 20),
    VB_CASO_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, ListaTitulo, 24),
    VB_CASO_OFFSET(REG_VQQH_POSICAO_FINANCEIRA_V05, Reservado32, 32),
    VB_CASO_TAMANHO(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, 120),
    VB_CASO_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, VlrTitulo, 0),
    VB_CASO_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, PonteiroFilial, 8),
    VB_CASO_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, PonteiroFormaPagto, 12),
    VB_CASO_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, DataEmissao, 16),
    VB_CASO_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, DataVencimento, 20),
    VB_CASO_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, NumeroDocumento, 24),
    VB_CASO_OFFSET(REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05, Reservado88, 88),
    VB_CASO_TAMANHO(REG_VQQH_LIMITE_CREDITO_V05, 64),
    VB_CASO_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, FaturaUltrapassaCredito, 0),
    VB_CASO_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, TitulosVencidosUltrapassamCredito, 1),
    VB_CASO_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, VlrDocumentoInferiorAoVlrMinimo, 2),
    VB_CASO_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, VendaBloqueada, 3),
    VB_CASO_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, MaiorAtrasoSuperiorAoLimiteDiasAtraso, 4),
    VB_CASO_OFFSET(REG_VQQH_LIMITE_CREDITO_V05, Reservado5, 5),
};

// The gap between neighbouring offsets fixes a field's width: Relatorio runs from 148 to the end
// at 404, which is 256 bytes. Reserved rows matter too: if FonteVlrAproxTributos grew by one byte
// and Reservado55 shrank by one, the total would still be 4096 and only the offset of Reservado55
// would tell. The figures hold for 8-byte pointers: REG_VQQH_DADOS_ATO_COTEPE_V01 has two, at 112
// and 120, so its 128 bytes are 120 in the 32-bit form. REG_VQQH_POSICAO_FINANCEIRA_V05 takes 76
// bytes, not a multiple of 8, so the packing of the structures must stay as it is.
VB_TESTE_LEIAUTE(VelmoFiscais, LeiauteVelmoFiscais, kCasos);

// Every fixed text field of the record classes: cut to its size less one,
// kept whole at size less one, zero-filled after a longer text.
const CasoTextoCampo kTextos[] = {
    VB_CASO_TEXTO(CQHVQDadosRelatorioInicializao, Empresa),
    VB_CASO_TEXTO(CQHVQDadosRelatorioInicializao, Componente),
    VB_CASO_TEXTO(CQHVQDadosRelatorioInicializao, Titulo),
    VB_CASO_TEXTO(CQHVQDadosRelatorioInicializao, Relatorio),
    VB_CASO_TEXTO(CQHVQDadosInicializaGerador, Empresa),
    VB_CASO_TEXTO(CQHVQDadosInicializaGerador, Modulo),
    VB_CASO_TEXTO(CQHVQDadosInicializaGerador, Componente),
    VB_CASO_TEXTO(CQHVQDadosInicializaGerador, NomeEmpresa),
    VB_CASO_TEXTO(CQHVQDadosInicializaGerador, NomeArquivo),
    VB_CASO_TEXTO(CQHVQDadosInicializaGerador, RelatorioSelecionado),
    VB_CASO_TEXTO(CQHVQDadosAtoCotepe, NomeFantasia),
    VB_CASO_TEXTO(CQHVQDadosAtoCotepe, InscricaoSuframa),
    VB_CASO_TEXTO(CQHVQDadosAtoCotepe, CodigoICMS),
    VB_CASO_TEXTO(CQHVQDadosAtoCotepe, CodigoISSQN),
    VB_CASO_TEXTO(CQHVQDadosContabilista, Nome),
    VB_CASO_TEXTO(CQHVQDadosContabilista, CPF),
    VB_CASO_TEXTO(CQHVQDadosContabilista, CNPJ),
    VB_CASO_TEXTO(CQHVQDadosContabilista, CRC),
    VB_CASO_TEXTO(CQHVQDadosContabilista, CEP),
    VB_CASO_TEXTO(CQHVQDadosContabilista, Endereco),
    VB_CASO_TEXTO(CQHVQDadosContabilista, NumeroEndereco),
    VB_CASO_TEXTO(CQHVQDadosContabilista, ComplementoEndereco),
    VB_CASO_TEXTO(CQHVQDadosContabilista, Bairro),
    VB_CASO_TEXTO(CQHVQDadosContabilista, NomeCidade),
    VB_CASO_TEXTO(CQHVQDadosContabilista, UF),
    VB_CASO_TEXTO(CQHVQDadosContabilista, Telefone),
    VB_CASO_TEXTO(CQHVQDadosContabilista, Fax),
    VB_CASO_TEXTO(CQHVQDadosContabilista, Email),
    VB_CASO_TEXTO(CQHVQDadosContribuinteSubstituto, UF),
    VB_CASO_TEXTO(CQHVQDadosContribuinteSubstituto, InscricaoEstadual),
    VB_CASO_TEXTO(CQHVQDadosNaturezaOperacao, Classificacao),
    VB_CASO_TEXTO(CQHVQDadosNaturezaOperacao, Nome),
    VB_CASO_TEXTO(CQHVQDadosNaturezaOperacao, CFOP),
    VB_CASO_TEXTO(CQHVQDadosNaturezaOperacao, DescricaoLegal),
    VB_CASO_TEXTO(CQHVQDadosNaturezaOperacao, CFPS),
    VB_CASO_TEXTO(CQHVQDadosEquipamento, Codigo),
    VB_CASO_TEXTO(CQHVQDadosCategoria, Codigo),
    VB_CASO_TEXTO(CQHVQDadosCategoria, Descricao),
    VB_CASO_TEXTO(CQHVQDadosConfiguracoes, FonteVlrAproxTributos),
    VB_CASO_TEXTO(CQHVQDadosTituloPosicaoFinanceira, NumeroDocumento),
};

// The widths behind these cases are the ones fixed by the offsets above: FonteVlrAproxTributos
// spans 3 to 55, so it is 52 bytes wide and keeps 51 characters. The narrowest fields listed, such
// as UF, CFPS and Modulo, are 4 bytes wide and keep 3, so the two characters of "ab" fit whole in
// each one. Zero filling matters because the whole record is handed over, and the tail of an
// earlier, longer text would go with it. Descricao of the equipment and both texts of
// CQHVQDadosMarcaModelo are left out: they have no fixed width, only a pointer and a separate
// length.
VB_TESTES_TEXTO_CAMPO(VelmoFiscais, TextoDeCampoVelmoFiscais, kTextos, "ab");

using Registros =
    testing::Types<CQHVQDadosRelatorioInicializao, CQHVQDadosInicializaGerador,
                   CQHVQDadosConfiguracaoGerador, CQHVQDadosAdicionaDetalheGerador,
                   CQHVQDadosAtoCotepe, CQHVQDadosContabilista, CQHVQDadosContribuinteSubstituto,
                   CQHVQDadosNaturezaOperacao, CQHVQDadosEquipamento, CQHVQDadosMarcaModelo,
                   CQHVQDadosCategoria, CQHVQDadosConfiguracoes, CQHVQDadosPosicaoFinanceira,
                   CQHVQDadosTituloPosicaoFinanceira, CQHVQDadosLimiteCredito>;
// The test body is compiled once for each class in the list, so a class added there must offer the
// members the shared test uses. Five of them, CQHVQDadosConfiguracaoGerador,
// CQHVQDadosAdicionaDetalheGerador, CQHVQDadosMarcaModelo, CQHVQDadosPosicaoFinanceira and
// CQHVQDadosLimiteCredito, have no row in kTextos, so this is the only test here that touches the
// class and not just its record. Zeroed content counts most where a quantity goes with a pointer,
// as QuantidadeTitulo with ListaTitulo: zero means an empty list, while leftover bytes would be
// taken for entries at a stray address. GoogleTest numbers the types from 0, so reordering the
// list renames the tests.
VB_TESTE_REGISTRO_ZERADO(RegistroVelmoFiscais, Registros);

}  // namespace
