#pragma once
// Records exchanged with the ERP integration library, laid out as both sides see
// them: packed, little-endian, every field at its fixed offset, pointers native
// (8 bytes, so a record is 4 bytes longer per pointer than in its 32-bit form and
// a field after a pointer sits 4 bytes further per pointer before it). Texts are
// zero-terminated Windows-1252 buffers; CURRENCY fields are signed 64-bit counts
// of ten-thousandths. Standard library only: the library stand-in includes this
// same header, so both sides agree byte for byte.
//
// Every block that one side puts into a record for the other (arrays, texts,
// byte blocks) comes from VQQH_Aloca and goes back through VQQH_Libera.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

static_assert(sizeof(void*) == 8, "the ERP records carry 8-byte pointers");

#define VQQH_TAMANHO(Tipo, bytes) static_assert(sizeof(Tipo) == (bytes), #Tipo " size")
#define VQQH_OFFSET(Tipo, Campo, bytes) \
    static_assert(offsetof(Tipo, Campo) == (bytes), #Tipo "::" #Campo " offset")

// A zero-filled block of the given size (array new of bytes); throws
// std::bad_alloc when it cannot be had.
inline void* VQQH_Aloca(std::size_t bytes) { return new unsigned char[bytes](); }

// Releases a block from VQQH_Aloca; null is allowed.
inline void VQQH_Libera(void* bloco) { delete[] static_cast<unsigned char*>(bloco); }

// A zero-filled array of n records. A size whose byte count does not fit is asked
// as the largest size, so it fails as any other allocation does.
template <class T>
T* VQQH_AlocaArray(std::size_t n) {
    const std::size_t maximo = std::numeric_limits<std::size_t>::max();
    const std::size_t bytes = n > maximo / sizeof(T) ? maximo : n * sizeof(T);
    return static_cast<T*>(VQQH_Aloca(bytes));
}

#pragma pack(push, 1)

// The ERP's error record (24 bytes in the 32-bit form): passed zeroed as the last
// argument of a call, filled by the library on failure. The text is the
// library's and is released with VQQH_Libera after every call.
struct REG_VQQH_ERRO {
    int32_t Resultado;        // result code
    uint32_t Codigo;          // error or message code
    uint32_t TamanhoTexto;    // not read; zeroed with the text after use
    uint32_t CodigoServidor;  // server code
    uint16_t NumeroCampo;     // field number
    uint8_t Tipo;             // 0 warning, 1 question, 2 error, 3 warning with its own text
    uint8_t Reservado19;
    char* Texto;  // zero-terminated, or null
};

// A list answered by the library: the count and a contiguous array of records
// (allocated by the library, released by the receiver).
struct REG_VQQH_PAR_LISTA {
    uint32_t Quantidade;
    void* Lista;
};

struct REG_VQQH_EMPRESA_V01 {
    char Empresa[24];
    uint8_t Reservado24[8];
};

struct REG_VQQH_TIPOS_REVEVUVO_V01 {
    uint32_t CodigoCliente;
    uint32_t MesLut;
    uint32_t DataLimiteMPE;
    uint8_t PossuiVelmoContabil;
    uint8_t PossuiVelmoFiscal;
    uint8_t PossuiVelmoGerenciador;
    uint8_t PossuiVelmoFinanceiro;
    uint8_t PossuiVelmoEstoque;
    uint8_t PossuiVelmoComercial;
    uint8_t PossuiVelmoECF;
    uint8_t PossuiVelmoProducao;
    uint8_t PossuiVelmoManuvel;
    uint8_t VelmoMPE;
    uint8_t PossuiNfEletronica;
    uint8_t PossuiNFEletronica_Servico;
    uint8_t PossuiConectorNFe;
    uint8_t PossuiNFeZV;
    uint8_t PossuiVbPivo;
    uint8_t TipoLut;
    uint8_t Reservado28[12];
};

struct REG_VQQH_INICIALIZACAO_IN_V01 {
    char Empresa[24];
    char CodigoModulo[4];
    uint32_t PonteiroUsuario;
    int32_t NumeroSessao;
    uint16_t NumeroModulo;
    uint16_t QuantidadeControle;
    uint16_t* ListaControle;
};

struct REG_VQQH_INICIALIZACAO_OUT_V01 {
    char RazaoSocial[150];
    char NomeUsuario[18];
    REG_VQQH_TIPOS_REVEVUVO_V01 TiposRevevuvo;
    int32_t NumeroSessao;
    uint16_t VersaoAtual;
    uint16_t QuantidadeControle;
    uint8_t Supervisor;
    uint8_t TestarEnter;
    uint8_t Reservado218[2];
    uint8_t* ListaControle;
};

struct REG_VQQH_USUARIO_FILIAL_V04 {
    uint32_t PonteiroFilial;
};

struct REG_VQQH_USUARIO_V04 {
    uint32_t PonteiroUsuario;
    uint32_t PonteiroVendedor;
    uint16_t QuantidadeFilialAtiva;
    char Nome[40];
    char Apelido[18];
    char Senha[18];
    uint8_t TestarEnter;
    uint8_t UsuarioSupervisor;
    uint8_t Excluido;  // the ERP's deleted mark of the user
    uint8_t Reservado89[11];
    REG_VQQH_USUARIO_FILIAL_V04* ListaFilialAtiva;
};

struct REG_VQQH_FILIAL_V01 {
    int64_t AliquotaICMS;  // CURRENCY
    int64_t AliquotaISS;   // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t PonteiroUF;
    uint32_t PonteiroMunicipio;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroClienteIntegracao;
    uint16_t PonteiroCFOPProduto;
    uint16_t PonteiroCFOPMercadoria;
    uint16_t PonteiroCFOPSubstTributaria;
    uint16_t PonteiroCFOPServico;
    char Codigo[6];
    char RazaoSocial[150];
    char NomeFantasia[40];
    char CnpjCpf[20];
    char InscricaoEstadual[20];
    char InscricaoMunicipal[20];
    char Endereco[60];
    char Numero[6];
    char Bairro[40];
    char ComplementoEndereco[40];
    char Cidade[42];
    char Estado[4];
    char CEP[10];
    char DDD[6];
    char Telefone[10];
    char Fax[10];
    char Titular[60];
    char Email[60];
    char CodigoCFOPProduto[8];
    char CodigoCFOPMercadoria[8];
    char CodigoCFOPSubstTributaria[8];
    char CodigoCFOPServico[8];
    uint8_t TipoPessoa;
    uint8_t ContribuinteIPI;
    uint8_t OptanteSimples;
    uint8_t UtilizaNFeZV;
    uint8_t IncProgConcessaoCreditosLei415908;
    uint8_t ExerceComercioAtacadistaVarejista;
    uint8_t Reservado686[34];
};

struct REG_VQQH_KEY_LOTE_ES_V03 {
    uint32_t PonteiroLocal;
    uint32_t PonteiroForLote;
    uint32_t PonteiroLote;
    uint32_t PonteiroVolume;
    uint32_t PonteiroControleFCI;
    uint8_t Reservado20[16];
};

struct REG_VQQH_LOTE_ES_V03 {
    uint32_t LoteDataFabricacao;
    uint32_t LoteDataValidade;
    uint32_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    char CodigoLocal[12];
    char NomeLocal[52];
    char CodigoForLote[32];
    char NomeForLote[52];
    char NumeroLote[36];
    char NumeroVolume[12];
    char NumeroFCI[36];
    uint8_t Reservado246[38];
};

struct REG_VQQH_SALDO_ESTOQUE_V03 {
    int64_t PIUnitario;  // CURRENCY
    int64_t Quantidade;  // CURRENCY
    uint32_t PonteiroVelmoControleFCI;
    uint32_t PonteiroProduto;
    uint32_t PonteiroFornecedor;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint8_t Reservado34[2];
    uint32_t PonteiroLocal;
    uint32_t PonteiroLote;
    uint32_t PonteiroVolume;
    uint16_t PonteiroFilial;
    uint16_t LoteDataFabricacao;
    uint16_t LoteDataValidade;
    uint16_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    char NomeLocal[52];
    char CodigoLocal[12];
    char NumeroLote[36];
    char NomeVolume[12];
    char NomeForLote[52];
    char CodigoForLote[32];
    char NumeroFCI[36];
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    uint8_t IndicadorPropriedade;
    uint8_t Reservado293[27];
};

struct REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01 {
    int64_t Aliquota;  // CURRENCY
    char CodigoAliquota[6];
    uint8_t TipoAliquota;
    uint8_t Reservado15[1];
};

struct REG_VQQH_EMISSOR_ECF_V03 {
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    uint32_t QuantAliquotas;
    uint32_t PonteiroCFOPComercialForaEstado;
    uint32_t PonteiroCFOPComercialNoEstado;
    uint32_t CNIEE;
    uint16_t NroCaixa;
    char Codigo[10];
    char Marca[30];
    char Modelo[22];
    char NumeroSerial[30];
    uint8_t ImpressoraTermica;
    uint8_t Reservado119[1];
    uint8_t BuscaInfTrocaOperador;
    uint8_t AbreGaveta;
    uint8_t AtuMovReplicado;
    uint8_t FlagsTEF;
    uint8_t Reservado124[20];
    REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01* ListaAliquota;
};

struct REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01 {
    uint32_t PonteiroProduto;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint16_t CSTPIS;
    uint16_t CSTCOFINS;
    uint8_t Reservado14[2];
    int64_t QuantidadeProduto;                           // CURRENCY
    int64_t ValorDescontoUnitario;                       // CURRENCY
    int64_t ValorTotalLiquido;                           // CURRENCY
    int64_t ValorTotalProdutos;                          // CURRENCY
    int64_t ValorICMS;                                   // CURRENCY
    int64_t ValorICMSSubstituicaoTributaria;             // CURRENCY
    int64_t ValorIPI;                                    // CURRENCY
    int64_t ValorPIS;                                    // CURRENCY
    int64_t ValorCOFINS;                                 // CURRENCY
    int64_t ValorIsentasICMS;                            // CURRENCY
    int64_t ValorIsentasIPI;                             // CURRENCY
    int64_t ValorOutrasICMS;                             // CURRENCY
    int64_t ValorOutrasIPI;                              // CURRENCY
    int64_t AliquotaICMS;                                // CURRENCY
    int64_t AliquotaICMSSubstituicaoTributaria;          // CURRENCY
    int64_t AliquotaIPI;                                 // CURRENCY
    int64_t AliquotaPIS;                                 // CURRENCY
    int64_t AliquotaCOFINS;                              // CURRENCY
    int64_t ValorBaseCalculoICMS;                        // CURRENCY
    int64_t ValorBaseCalculoICMSSubstituicaoTributaria;  // CURRENCY
    int64_t ValorBaseCalculoIPI;                         // CURRENCY
    int64_t ValorBaseCalculoPIS;                         // CURRENCY
    int64_t ValorBaseCalculoCOFINS;                      // CURRENCY
    int64_t ValorReducaoBaseCalculoICMS;                 // CURRENCY
    char ClassificacaoCFOP[22];
    char ClassificacaoFiscal[16];
    char CodigoUnidadeMedidaProduto[12];
    char CodigoTributacaoIPI[4];
    char Complemento[254];
    char SituacaoTributaria[12];
    char NaturezaTributadaICMS;
    char NaturezaTributadaIPI;
    char NaturezaPossuiSubstituicaoTributaria;
    char IsentasOutrasICMS;
    char IsentasOutrasIPI;
    char TipoItemProduto;
    char IndicadorMovimentacao;
    uint8_t Reservado535[25];
};

struct REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01 {
    int64_t QuantidadeServico;      // CURRENCY
    int64_t ValorIRRF;              // CURRENCY
    int64_t ValorBCINSS;            // CURRENCY
    int64_t ValorReducaoBCINSS;     // CURRENCY
    int64_t ValorINSS;              // CURRENCY
    int64_t ValorBCISS;             // CURRENCY
    int64_t OutrasISS;              // CURRENCY
    int64_t ValorISS;               // CURRENCY
    int64_t ValorTotalLiquido;      // CURRENCY
    int64_t ValorTotalServico;      // CURRENCY
    int64_t ValorDescontoUnitario;  // CURRENCY
    int64_t ValorISSRetido;         // CURRENCY
    int64_t ValorPISRetido;         // CURRENCY
    int64_t ValorCOFINSRetido;      // CURRENCY
    int64_t ValorCSLLRetido;        // CURRENCY
    int64_t ValorBC_IRRF;           // CURRENCY
    int64_t ValorBCISSRetido;       // CURRENCY
    int32_t PonteiroServico;
    char SituacaoServico[22];
    char CodigoUnidadeMedidaServico[12];
    char CodigoTributacaoISS[4];
    uint8_t Reservado178[14];
    int64_t AliquotaISS;  // CURRENCY
};

struct REG_VQQH_FT_NOTA_FISCAL_FATURA_V01 {
    int64_t ValorParcela;  // CURRENCY
    uint16_t DataVencimento;
    uint16_t PonteiroFormaPagamento;
    char NumeroParcela;
    uint8_t Reservado13[3];
};

struct REG_VQQH_FT_NFE_MENSAGEM_V01 {
    uint16_t Status;
    uint16_t DataMensagem;
    int32_t HoraMinSegMensagem;
    char Descricao[52];
    char Comentario[602];
    uint8_t Reservado662[2];
};

struct REG_VQQH_FT_NOTA_FISCAL_V01 {
    int64_t ValorGeralProdutos;                          // CURRENCY
    int64_t ValorGeralServicos;                          // CURRENCY
    int64_t ValorFrete;                                  // CURRENCY
    int64_t ValorSeguro;                                 // CURRENCY
    int64_t ValorDespesasAcessorias;                     // CURRENCY
    int64_t ValorDesconto;                               // CURRENCY
    int64_t ValorAcrescimo;                              // CURRENCY
    int64_t ValorTotalAPagar;                            // CURRENCY
    int64_t ValorGeralDescontoProdutos;                  // CURRENCY
    int64_t ValorBaseCalculoICMS;                        // CURRENCY
    int64_t ValorGeralICMS;                              // CURRENCY
    int64_t ValorBaseCalculoICMSSubstituicaoTributaria;  // CURRENCY
    int64_t ValorICMSSubstituicaoTributaria;             // CURRENCY
    int64_t ValorDeducaoICMSSUFRAMA;                     // CURRENCY
    int64_t ValorBaseCalculoIPI;                         // CURRENCY
    int64_t ValorGeralIPI;                               // CURRENCY
    int64_t ValorGeralDescontoServicos;                  // CURRENCY
    int64_t ValorINSS;                                   // CURRENCY
    int64_t ValorBCINSS;                                 // CURRENCY
    int64_t ValorIRRF;                                   // CURRENCY
    int64_t ValorISS;                                    // CURRENCY
    int64_t ValorBCISS;                                  // CURRENCY
    int64_t OutrasISS;                                   // CURRENCY
    int64_t ValorISSRetido;                              // CURRENCY
    int64_t ValorLiquidoServicos;                        // CURRENCY
    int64_t ValorLiquidoNotaFiscal;                      // CURRENCY
    int64_t ValorTotalNotaFiscal;                        // CURRENCY
    int64_t ValorIsentasICMS;                            // CURRENCY
    int64_t ValorOutrasICMS;                             // CURRENCY
    int64_t ValorIsentasIPI;                             // CURRENCY
    int64_t ValorOutrasIPI;                              // CURRENCY
    int64_t QuantidadeVolumes;                           // CURRENCY
    int64_t ValorPISRetido;                              // CURRENCY
    int64_t ValorCOFINSRetido;                           // CURRENCY
    int64_t ValorCSLLRetido;                             // CURRENCY
    int64_t ValorCaucaoServicos;                         // CURRENCY
    int64_t ValorPISRetidoProdutos;                      // CURRENCY
    int64_t ValorCOFINSRetidoProdutos;                   // CURRENCY
    int64_t ValorCSLLRetidoProdutos;                     // CURRENCY
    int64_t ValorIRRFProdutos;                           // CURRENCY
    int64_t ValorINSSRetidoProdutos;                     // CURRENCY
    int64_t ValorICMSRetidoProdutos;                     // CURRENCY
    int64_t ValorCaucaoProdutos;                         // CURRENCY
    int64_t ValorPIS_ST;                                 // CURRENCY
    int64_t ValorCOFINS_ST;                              // CURRENCY
    int64_t ValorPISProdutos;                            // CURRENCY
    int64_t ValorCOFINSProdutos;                         // CURRENCY
    int64_t ValorGeralICMSDispensado;                    // CURRENCY
    int64_t ValorBC_IRRFServicos;                        // CURRENCY
    int64_t ValorFunrural;                               // CURRENCY
    int64_t ValorICMSSomarCndPagto;                      // CURRENCY
    int64_t ValorBCISSRetido;                            // CURRENCY
    int64_t ValorAcumuloIRRF;                            // CURRENCY
    int64_t BCCreditoICMSSimples;                        // CURRENCY
    int64_t ValorCreditoICMSSimples;                     // CURRENCY
    int64_t ValorBaseCalculoPISProdutos;                 // CURRENCY
    int64_t ValorBaseCalculoPISServicos;                 // CURRENCY
    int64_t ValorBaseCalculoCOFINSProdutos;              // CURRENCY
    int64_t ValorBaseCalculoCOFINSServicos;              // CURRENCY
    int64_t ValorPISServicos;                            // CURRENCY
    int64_t ValorCOFINSServicos;                         // CURRENCY
    int64_t ValorDespesasAduaneiras;                     // CURRENCY
    int64_t ValorImpostoImportacao;                      // CURRENCY
    int64_t ValorIOF;                                    // CURRENCY
    int32_t NumeroNotaFiscal;
    int32_t PonteiroCliente;
    uint32_t QuantidadeBytesDANFE;
    uint16_t PonteiroFilial;
    uint16_t PonteiroVendedor;
    uint16_t DataEmissao;
    uint16_t HoraEmissao;
    uint16_t DataCancelamento;
    uint16_t DataEntradaSaida;
    uint16_t HoraEntradaSaida;
    uint16_t QuantidadeProduto;
    uint16_t QuantidadeServico;
    uint16_t QuantidadeFatura;
    uint16_t QuantidadeMensagemNFe;
    char ClassificacaoCFOP[22];
    char SituacaoServico[22];
    char SerieNotaFiscal[6];
    char CodigoModelo[4];
    char MensagensInformadas[256];
    char ChaveNfe[46];
    char ProtocoloAutorizacao[16];
    uint8_t NotaFiscalCancelada;
    uint8_t NotaFiscalImpressa;
    uint8_t NotaFiscalInutilizada;
    uint8_t NotaFiscalDenegada;
    uint8_t QuemTransporta;
    uint8_t IndicadorPagamento;
    uint8_t RegistradaEmECF;
    uint8_t EhNFe;
    uint8_t EhNFSe;
    uint8_t TipoEmissaoNFe;
    uint8_t Reservado928[32];
    REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01* ListaProduto;
    REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01* ListaServico;
    REG_VQQH_FT_NOTA_FISCAL_FATURA_V01* ListaFatura;
    REG_VQQH_FT_NFE_MENSAGEM_V01* ListaMensagemNFe;
    uint8_t* ListaBytesDANFE;
    uint8_t Reservado1000[4];
};

struct REG_VQQH_CLIENTE_V01 {
    uint32_t PonteiroCliente;
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t PonteiroMunicipio;
    uint32_t Numero;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroFormaPagamento;
    uint32_t PonteiroCondicaoPagamento;
    char CnpjCpf[20];
    char CodigoProprio[12];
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
    uint8_t Brasil;
    uint8_t SemNumero;
    uint8_t VendaBloqueada;
    uint8_t TipoPessoa;
    uint8_t Reservado448[32];
};

struct REG_VQQH_VENDEDOR_V01 {
    uint32_t PonteiroFilial;
    uint32_t PonteiroVendedor;
    char Codigo[12];
    char Nome[50];
    uint8_t Reservado70[2];
};

struct REG_VQQH_FORMA_PAGAMENTO_V03 {
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroAdminSacado;
    char Codigo[12];
    char Descricao[52];
    char TotalizadorTEF[16];
    uint8_t EmitirCNFVinculado;
    uint8_t TipoPagamento;
    uint8_t TipoTEF;
    uint8_t TipoConsultaCheque;
    uint8_t UtilizarNoECF;
    uint8_t TipoContaAdminSacado;
    uint8_t Reservado94[18];
};

struct REG_VQQH_CONDICAO_PAGTO_PARCELA_V01 {
    int64_t PercentualParcela;  // CURRENCY
    uint32_t QuantDias;
    uint8_t Reservado12[4];
};

struct REG_VQQH_CONDICAO_PAGTO_V01 {
    int64_t PercentualDescAcresc;  // CURRENCY
    uint32_t PonteiroCondicaoPagto;
    uint32_t DataValidade;
    uint32_t QuantidadeParcela;
    char Codigo[12];
    char Nome[32];
    uint8_t TipoVistaPrazo;
    uint8_t TipoDescAcresc;
    uint8_t AbaterEntrada;
    uint8_t TipoAcrescimo;
    uint8_t TipoJuros;
    uint8_t TipoAmortizacao;
    uint8_t PossuiEntrada;
    uint8_t Reservado71[17];
    REG_VQQH_CONDICAO_PAGTO_PARCELA_V01* ListaParcela;
    uint8_t Reservado96[4];
};

struct REG_VQQH_MENSAGEM_V01 {
    uint32_t PonteiroMensagem;
    char CodigoMensagem[12];
    char TextoMensagem[502];
    uint8_t Reservado518[2];
};

struct REG_VQQH_FILTRO_TABELA_PRECO_V03 {
    uint32_t PonteiroTabelaPreco;
    char CodigoTabelaPreco[12];
    uint8_t TipoProdutoServico;
    uint8_t LerItensTabelaPreco;
    uint8_t Reservado18[14];
};

struct REG_VQQH_TABELA_PRECO_ITEM_V03 {
    int64_t PrecoVenda;      // CURRENCY
    int64_t DescontoMaximo;  // CURRENCY
    uint32_t PonteiroProdutoServico;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint8_t Reservado26[22];
};

struct REG_VQQH_TABELA_PRECO_V03 {
    uint32_t PonteiroTabelaPreco;
    uint32_t DataValidadeLimite;
    uint32_t QuantidadeItens;
    char CodigoTabelaPreco[12];
    char NomeTabelaPreco[52];
    uint8_t TipoProdutoServico;
    uint8_t ConsiderarIPI;
    uint8_t Excluido;
    uint8_t Reservado79[17];
    REG_VQQH_TABELA_PRECO_ITEM_V03* ListaItemTabelaPreco;
};

struct REG_VQQH_UNIDADE_MEDIDA_V01 {
    uint32_t PonteiroUnidadeMedida;
    char Codigo[12];
    char Descricao[42];
    uint8_t CasasDecimais;
    uint8_t TipoProdutoServico;
    uint8_t Reservado60[4];
};

struct REG_VQQH_PRODUTO_SERVICO_GRADE_V05 {
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    char ReferenciaGrade[16];
    char CodigoBarras[16];
    char CodigoGTIN[16];
    uint8_t Reservado54[26];
};

struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05 {
    int64_t AliquotaICMS;         // CURRENCY
    int64_t AliquotaICMSST;       // CURRENCY: ICMS rate under tax substitution
    int64_t PercentualReducaoBC;  // CURRENCY: reduction of the ICMS base
    uint32_t PonteiroFilial;
    uint32_t PonteiroEstado;
    char SiglaUF[4];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    uint8_t PonteiroSitTributaria;
    uint8_t PonteiroCSOSN;
    uint8_t SituacaoTributaria;
    uint8_t Reservado47[25];
};

struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05 {
    int64_t AliquotaISS;  // CURRENCY
    uint32_t PonteiroMunicipio;
    uint8_t Reservado12[28];
};

struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05 {
    int64_t AliquotaValorIPI;        // CURRENCY
    int64_t PercentualReducaoBCIPI;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t DataValidadeReducaoBCIPI;
    uint8_t TipoIPI;
    uint8_t ImunidadeIsencaoNaoTributadaIPI;
    uint8_t SuspensaoOuAliquotaZeroIPI;
    uint8_t CodigoPeriodoApuracaoIPI;
    char CodigoTributacaoSaidaIPI[4];
    uint8_t Reservado32[24];
};

struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05 {
    int64_t FatorIncidencia;       // CURRENCY
    int64_t AliquotaDiferenciada;  // CURRENCY
    int64_t Aliquota;              // CURRENCY
    uint32_t PonteiroFilial;
    uint16_t CST;
    uint16_t CSTDiferenciada;
    uint16_t DataInicioVigencia;
    uint16_t DataFinalVigencia;
    uint8_t Reservado36[28];
};

struct REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05 {
    int64_t Quantidade;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t PonteiroProdutoComposicao;
    uint16_t PonteiroComposicaoItemGrade1;
    uint16_t PonteiroComposicaoItemGrade2;
    uint16_t PonteiroComposicaoItemGrade3;
    uint8_t Reservado22[26];
};

struct REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05 {
    int64_t TotalAproximadoTributos;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t PonteiroContaContabilSPED;
    uint32_t PonteiroNaturezaReceita;
    uint16_t CodigoTipoItem;
    uint8_t TotalAproximadoTributosEmValor;
    uint8_t Reservado23[33];
};

struct REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05 {
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoCategoria1;
    uint32_t PonteiroVelmoCategoria2;
    uint32_t PonteiroVelmoCategoria3;
    uint8_t UtilizaBalancaVenda;
    uint8_t Reservado17[27];
};

struct REG_VQQH_PRODUTO_SERVICO_V05 {
    int64_t ValorUnitario;     // CURRENCY
    int64_t DescontoSugerido;  // CURRENCY
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroUnidadeMedida;
    uint32_t CodigoServicoLei116;
    uint32_t QuantidadeComposicao;
    uint32_t QuantidadeICMS;
    uint32_t QuantidadeISS;
    uint32_t QuantidadeIPI;
    uint32_t QuantidadePIS;
    uint32_t QuantidadeCOFINS;
    uint32_t QuantidadeGrade;
    uint32_t QuantidadeInfoFiscal;
    uint16_t QuantidadeInfoExtra;
    uint16_t TamanhoNomeProdutoServico;
    uint16_t CodigoTIPI;
    uint16_t PonteiroGrade1;
    uint16_t PonteiroGrade2;
    uint16_t PonteiroGrade3;
    char CodigoProdutoServico[16];
    char RefereciaProdutoServico[16];
    char CodigoBarrasProdutoServico[16];
    char CodigoGTIN[16];
    char CodigoNCM[18];
    uint8_t TipoProdutoServico;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorPPT;
    uint8_t IndicadorIAT;
    uint8_t EhKitProduto;
    uint8_t Inativo;
    char CodigoExImpostoImportacao[4];
    uint8_t Reservado164[64];
    char* NomeProdutoServico;
    REG_VQQH_PRODUTO_SERVICO_GRADE_V05* ListaGrade;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05* ListaICMS;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05* ListaISS;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05* ListaIPI;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05* ListaPIS;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05* ListaCOFINS;
    REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05* ListaComposicao;
    REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05* ListaInfoFiscal;
    REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05* ListaInfoExtra;
    uint8_t Reservado308[4];
};

struct REG_VQQH_PRODUTO_GRADE_ITEM_V01 {
    uint16_t PonteiroItemGrade;
    char CodigoItemGrade[6];
    char DescricaoItemGrade[52];
    uint8_t Excluido;
    uint8_t Reservado61[3];
};

struct REG_VQQH_PRODUTO_GRADE_V01 {
    uint16_t PonteiroGrade;
    uint16_t QuantidadeItem;
    uint8_t Excluido;
    uint8_t Reservado5[3];
    REG_VQQH_PRODUTO_GRADE_ITEM_V01* ListaItem;
};

struct REG_VQQH_REL_INICIALIZACAO {
    int32_t TipoLinhaSubordinada;
    int32_t Retorno;
    char Empresa[30];
    char Componente[10];
    char Titulo[100];
    char Relatorio[256];
};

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

struct REG_VQQH_REL_CONFIG_GERADOR {
    int32_t QuantCampos;
    int32_t TipoDemonstrarFiltros;
    uint8_t UtilizaLinhaSubordinada;  // boolean
    uint8_t Reservado9[3];
};

struct REG_VQQH_REL_ADICIONA_DETALHE {
    uint16_t CodigoCampo;
    uint16_t TipoCampo;
    uint16_t Tamanho;
    uint8_t RepetirLinha;  // boolean
    uint8_t Reservado7[1];
};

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

struct REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01 {
    uint16_t DataInclusaoAlteracao;
    char UF[4];
    char InscricaoEstadual[22];
    uint8_t Reservado28[12];
};

struct REG_VQQH_DADOS_ATO_COTEPE_V01 {
    uint32_t QuantidadeContribuinte;
    uint8_t QuantidadeContabilista;
    char NomeFantasia[80];
    char InscricaoSuframa[10];
    char CodigoICMS[6];
    char CodigoISSQN[6];
    uint8_t Reservado107[5];
    REG_VQQH_CONTABILISTA_V01* ListaContabilista;
    REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01* ListaContribuinte;
};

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

struct REG_VQQH_EQUIPAMENTO_V01 {
    uint32_t PonteiroEquipamento;
    uint32_t PonteiroMarca;
    uint32_t PonteiroModelo;
    uint16_t TamanhoDescricao;
    char Codigo[10];
    uint8_t Reservado24[8];
    char* Descricao;
};

struct REG_VQQH_MARCA_MODELO_V02 {
    uint32_t PonteiroMarcaModelo;
    uint16_t TamanhoCodigo;
    uint16_t TamanhoDescricao;
    uint8_t Tipo;
    uint8_t Reservado9[7];
    char* Codigo;
    char* Descricao;
};

struct REG_VQQH_CATEGORIA_V02 {
    uint32_t PonteiroVelmoCategoria;
    char Codigo[10];
    char Descricao[66];
    uint8_t Reservado80[12];
};

struct REG_VQQH_CONFIGURACOES_V05 {
    uint8_t BloquearFaturamentoCreditoDisponivel;
    uint8_t BloquearFaturamentoValorEmAtraso;
    uint8_t BloquearFaturamentoDiasEmAtraso;
    char FonteVlrAproxTributos[52];
    uint8_t Reservado55[4041];
};

struct REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05 {
    int64_t VlrTitulo;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t PonteiroFormaPagto;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    char NumeroDocumento[64];
    uint8_t Reservado88[32];
};

struct REG_VQQH_POSICAO_FINANCEIRA_V05 {
    int64_t VlrLimiteCredito;  // CURRENCY
    int64_t VlrDisponivel;     // CURRENCY
    uint32_t DataValidadeLimiteCredito;
    uint32_t QuantidadeTitulo;
    REG_VQQH_TITULO_POSICAO_FINANCEIRA_V05* ListaTitulo;
    uint8_t Reservado32[44];
};

struct REG_VQQH_LIMITE_CREDITO_V05 {
    uint8_t FaturaUltrapassaCredito;
    uint8_t TitulosVencidosUltrapassamCredito;
    uint8_t VlrDocumentoInferiorAoVlrMinimo;
    uint8_t VendaBloqueada;
    uint8_t MaiorAtrasoSuperiorAoLimiteDiasAtraso;
    uint8_t Reservado5[59];
};

#pragma pack(pop)

VQQH_TAMANHO(REG_VQQH_ERRO, 28);
VQQH_OFFSET(REG_VQQH_ERRO, Resultado, 0);
VQQH_OFFSET(REG_VQQH_ERRO, Codigo, 4);
VQQH_OFFSET(REG_VQQH_ERRO, TamanhoTexto, 8);
VQQH_OFFSET(REG_VQQH_ERRO, CodigoServidor, 12);
VQQH_OFFSET(REG_VQQH_ERRO, NumeroCampo, 16);
VQQH_OFFSET(REG_VQQH_ERRO, Tipo, 18);
VQQH_OFFSET(REG_VQQH_ERRO, Texto, 20);
VQQH_TAMANHO(REG_VQQH_PAR_LISTA, 12);
VQQH_OFFSET(REG_VQQH_PAR_LISTA, Lista, 4);

VQQH_TAMANHO(REG_VQQH_EMPRESA_V01, 32);
VQQH_OFFSET(REG_VQQH_EMPRESA_V01, Empresa, 0);
VQQH_OFFSET(REG_VQQH_EMPRESA_V01, Reservado24, 24);

VQQH_TAMANHO(REG_VQQH_TIPOS_REVEVUVO_V01, 40);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, CodigoCliente, 0);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, MesLut, 4);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, DataLimiteMPE, 8);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoContabil, 12);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoFiscal, 13);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoGerenciador, 14);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoFinanceiro, 15);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoEstoque, 16);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoComercial, 17);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoECF, 18);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoProducao, 19);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVelmoManuvel, 20);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, VelmoMPE, 21);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiNfEletronica, 22);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiNFEletronica_Servico, 23);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiConectorNFe, 24);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiNFeZV, 25);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, PossuiVbPivo, 26);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, TipoLut, 27);
VQQH_OFFSET(REG_VQQH_TIPOS_REVEVUVO_V01, Reservado28, 28);

VQQH_TAMANHO(REG_VQQH_INICIALIZACAO_IN_V01, 48);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, Empresa, 0);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, CodigoModulo, 24);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, PonteiroUsuario, 28);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, NumeroSessao, 32);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, NumeroModulo, 36);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, QuantidadeControle, 38);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_IN_V01, ListaControle, 40);

VQQH_TAMANHO(REG_VQQH_INICIALIZACAO_OUT_V01, 228);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, RazaoSocial, 0);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, NomeUsuario, 150);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, TiposRevevuvo, 168);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, NumeroSessao, 208);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, VersaoAtual, 212);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, QuantidadeControle, 214);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, Supervisor, 216);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, TestarEnter, 217);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, Reservado218, 218);
VQQH_OFFSET(REG_VQQH_INICIALIZACAO_OUT_V01, ListaControle, 220);

VQQH_TAMANHO(REG_VQQH_USUARIO_FILIAL_V04, 4);
VQQH_OFFSET(REG_VQQH_USUARIO_FILIAL_V04, PonteiroFilial, 0);

VQQH_TAMANHO(REG_VQQH_USUARIO_V04, 108);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, PonteiroUsuario, 0);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, PonteiroVendedor, 4);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, QuantidadeFilialAtiva, 8);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Nome, 10);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Apelido, 50);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Senha, 68);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, TestarEnter, 86);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, UsuarioSupervisor, 87);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Excluido, 88);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, Reservado89, 89);
VQQH_OFFSET(REG_VQQH_USUARIO_V04, ListaFilialAtiva, 100);

VQQH_TAMANHO(REG_VQQH_FILIAL_V01, 720);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, AliquotaICMS, 0);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, AliquotaISS, 8);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroFilial, 16);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroUF, 20);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroMunicipio, 24);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoMunicipioIBGE, 28);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroClienteIntegracao, 32);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPProduto, 36);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPMercadoria, 38);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPSubstTributaria, 40);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, PonteiroCFOPServico, 42);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Codigo, 44);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, RazaoSocial, 50);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, NomeFantasia, 200);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CnpjCpf, 240);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, InscricaoEstadual, 260);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, InscricaoMunicipal, 280);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Endereco, 300);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Numero, 360);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Bairro, 366);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, ComplementoEndereco, 406);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Cidade, 446);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Estado, 488);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CEP, 492);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, DDD, 502);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Telefone, 508);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Fax, 518);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Titular, 528);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Email, 588);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPProduto, 648);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPMercadoria, 656);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPSubstTributaria, 664);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, CodigoCFOPServico, 672);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, TipoPessoa, 680);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, ContribuinteIPI, 681);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, OptanteSimples, 682);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, UtilizaNFeZV, 683);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, IncProgConcessaoCreditosLei415908, 684);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, ExerceComercioAtacadistaVarejista, 685);
VQQH_OFFSET(REG_VQQH_FILIAL_V01, Reservado686, 686);

VQQH_TAMANHO(REG_VQQH_KEY_LOTE_ES_V03, 36);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroLocal, 0);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroForLote, 4);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroLote, 8);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroVolume, 12);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, PonteiroControleFCI, 16);
VQQH_OFFSET(REG_VQQH_KEY_LOTE_ES_V03, Reservado20, 20);

VQQH_TAMANHO(REG_VQQH_LOTE_ES_V03, 284);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteDataFabricacao, 0);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteDataValidade, 4);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteDataEntrada, 8);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, LoteNumeroDias, 12);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, CodigoLocal, 14);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NomeLocal, 26);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, CodigoForLote, 78);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NomeForLote, 110);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NumeroLote, 162);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NumeroVolume, 198);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, NumeroFCI, 210);
VQQH_OFFSET(REG_VQQH_LOTE_ES_V03, Reservado246, 246);

VQQH_TAMANHO(REG_VQQH_SALDO_ESTOQUE_V03, 320);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PIUnitario, 0);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, Quantidade, 8);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroVelmoControleFCI, 16);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroProduto, 20);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroFornecedor, 24);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroItemGrade1, 28);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroItemGrade2, 30);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroItemGrade3, 32);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, Reservado34, 34);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroLocal, 36);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroLote, 40);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroVolume, 44);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, PonteiroFilial, 48);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteDataFabricacao, 50);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteDataValidade, 52);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteDataEntrada, 54);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, LoteNumeroDias, 56);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NomeLocal, 58);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, CodigoLocal, 110);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NumeroLote, 122);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NomeVolume, 158);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NomeForLote, 170);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, CodigoForLote, 222);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, NumeroFCI, 254);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, TipoProducao, 290);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, ConteudoImportado, 291);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, IndicadorPropriedade, 292);
VQQH_OFFSET(REG_VQQH_SALDO_ESTOQUE_V03, Reservado293, 293);

VQQH_TAMANHO(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, 16);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, Aliquota, 0);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, CodigoAliquota, 8);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, TipoAliquota, 14);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01, Reservado15, 15);

VQQH_TAMANHO(REG_VQQH_EMISSOR_ECF_V03, 152);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroECF, 0);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroFilial, 4);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, QuantAliquotas, 8);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroCFOPComercialForaEstado, 12);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, PonteiroCFOPComercialNoEstado, 16);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, CNIEE, 20);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, NroCaixa, 24);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Codigo, 26);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Marca, 36);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Modelo, 66);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, NumeroSerial, 88);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, ImpressoraTermica, 118);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Reservado119, 119);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, BuscaInfTrocaOperador, 120);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, AbreGaveta, 121);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, AtuMovReplicado, 122);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, FlagsTEF, 123);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, Reservado124, 124);
VQQH_OFFSET(REG_VQQH_EMISSOR_ECF_V03, ListaAliquota, 144);

VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, 560);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroProduto, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroItemGrade1, 4);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroItemGrade2, 6);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroItemGrade3, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CSTPIS, 10);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CSTCOFINS, 12);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, Reservado14, 14);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, QuantidadeProduto, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorDescontoUnitario, 24);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorTotalLiquido, 32);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorTotalProdutos, 40);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorICMS, 48);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorICMSSubstituicaoTributaria, 56);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorIPI, 64);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorPIS, 72);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorCOFINS, 80);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorIsentasICMS, 88);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorIsentasIPI, 96);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorOutrasICMS, 104);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorOutrasIPI, 112);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaICMS, 120);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaICMSSubstituicaoTributaria, 128);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaIPI, 136);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaPIS, 144);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaCOFINS, 152);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoICMS, 160);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoICMSSubstituicaoTributaria, 168);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoIPI, 176);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoPIS, 184);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoCOFINS, 192);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorReducaoBaseCalculoICMS, 200);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ClassificacaoCFOP, 208);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ClassificacaoFiscal, 230);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CodigoUnidadeMedidaProduto, 246);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CodigoTributacaoIPI, 258);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, Complemento, 262);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, SituacaoTributaria, 516);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, NaturezaTributadaICMS, 528);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, NaturezaTributadaIPI, 529);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, NaturezaPossuiSubstituicaoTributaria, 530);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, IsentasOutrasICMS, 531);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, IsentasOutrasIPI, 532);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, TipoItemProduto, 533);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, IndicadorMovimentacao, 534);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, Reservado535, 535);

VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, 200);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, QuantidadeServico, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorIRRF, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBCINSS, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorReducaoBCINSS, 24);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorINSS, 32);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBCISS, 40);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, OutrasISS, 48);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorISS, 56);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorTotalLiquido, 64);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorTotalServico, 72);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorDescontoUnitario, 80);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorISSRetido, 88);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorPISRetido, 96);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorCOFINSRetido, 104);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorCSLLRetido, 112);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBC_IRRF, 120);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBCISSRetido, 128);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, PonteiroServico, 136);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, SituacaoServico, 140);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, CodigoUnidadeMedidaServico, 162);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, CodigoTributacaoISS, 174);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, Reservado178, 178);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, AliquotaISS, 192);

VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, ValorParcela, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, DataVencimento, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, PonteiroFormaPagamento, 10);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, NumeroParcela, 12);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, Reservado13, 13);

VQQH_TAMANHO(REG_VQQH_FT_NFE_MENSAGEM_V01, 664);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Status, 0);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, DataMensagem, 2);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, HoraMinSegMensagem, 4);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Descricao, 8);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Comentario, 60);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Reservado662, 662);

VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_V01, 1004);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralProdutos, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralServicos, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorFrete, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorSeguro, 24);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDespesasAcessorias, 32);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDesconto, 40);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorAcrescimo, 48);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorTotalAPagar, 56);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralDescontoProdutos, 64);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoICMS, 72);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralICMS, 80);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoICMSSubstituicaoTributaria, 88);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorICMSSubstituicaoTributaria, 96);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDeducaoICMSSUFRAMA, 104);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoIPI, 112);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralIPI, 120);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralDescontoServicos, 128);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorINSS, 136);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBCINSS, 144);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIRRF, 152);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorISS, 160);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBCISS, 168);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, OutrasISS, 176);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorISSRetido, 184);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorLiquidoServicos, 192);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorLiquidoNotaFiscal, 200);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorTotalNotaFiscal, 208);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIsentasICMS, 216);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorOutrasICMS, 224);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIsentasIPI, 232);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorOutrasIPI, 240);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeVolumes, 248);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISRetido, 256);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSRetido, 264);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCSLLRetido, 272);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCaucaoServicos, 280);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISRetidoProdutos, 288);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSRetidoProdutos, 296);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCSLLRetidoProdutos, 304);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIRRFProdutos, 312);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorINSSRetidoProdutos, 320);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorICMSRetidoProdutos, 328);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCaucaoProdutos, 336);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPIS_ST, 344);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINS_ST, 352);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISProdutos, 360);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSProdutos, 368);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralICMSDispensado, 376);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBC_IRRFServicos, 384);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorFunrural, 392);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorICMSSomarCndPagto, 400);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBCISSRetido, 408);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorAcumuloIRRF, 416);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, BCCreditoICMSSimples, 424);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCreditoICMSSimples, 432);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoPISProdutos, 440);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoPISServicos, 448);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoCOFINSProdutos, 456);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoCOFINSServicos, 464);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISServicos, 472);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSServicos, 480);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDespesasAduaneiras, 488);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorImpostoImportacao, 496);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIOF, 504);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NumeroNotaFiscal, 512);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, PonteiroCliente, 516);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeBytesDANFE, 520);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, PonteiroFilial, 524);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, PonteiroVendedor, 526);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, DataEmissao, 528);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, HoraEmissao, 530);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, DataCancelamento, 532);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, DataEntradaSaida, 534);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, HoraEntradaSaida, 536);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeProduto, 538);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeServico, 540);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeFatura, 542);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeMensagemNFe, 544);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ClassificacaoCFOP, 546);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, SituacaoServico, 568);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, SerieNotaFiscal, 590);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, CodigoModelo, 596);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, MensagensInformadas, 600);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ChaveNfe, 856);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ProtocoloAutorizacao, 902);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalCancelada, 918);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalImpressa, 919);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalInutilizada, 920);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalDenegada, 921);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuemTransporta, 922);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, IndicadorPagamento, 923);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, RegistradaEmECF, 924);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, EhNFe, 925);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, EhNFSe, 926);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, TipoEmissaoNFe, 927);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, Reservado928, 928);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaProduto, 960);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaServico, 968);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaFatura, 976);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaMensagemNFe, 984);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaBytesDANFE, 992);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, Reservado1000, 1000);

VQQH_TAMANHO(REG_VQQH_CLIENTE_V01, 480);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroCliente, 0);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroTabPrecoProduto, 4);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroTabPrecoServico, 8);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroMunicipio, 12);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Numero, 16);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CodigoMunicipioIBGE, 20);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroFormaPagamento, 24);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroCondicaoPagamento, 28);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CnpjCpf, 32);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CodigoProprio, 52);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Nome, 64);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Endereco, 116);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Bairro, 158);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Complemento, 180);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, NomeCidade, 202);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, SiglaEstado, 244);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoEstadual, 248);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoSuframa, 270);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CEP, 280);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoMunicipal, 298);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CEI, 320);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoEstadualSub, 334);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Fone1, 354);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Fax, 366);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Email, 378);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Brasil, 444);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, SemNumero, 445);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, VendaBloqueada, 446);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, TipoPessoa, 447);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Reservado448, 448);

VQQH_TAMANHO(REG_VQQH_VENDEDOR_V01, 72);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, PonteiroFilial, 0);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, PonteiroVendedor, 4);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, Codigo, 8);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, Nome, 20);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, Reservado70, 70);

VQQH_TAMANHO(REG_VQQH_FORMA_PAGAMENTO_V03, 112);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, PonteiroFormaPagto, 0);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, PonteiroAdminSacado, 4);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, Codigo, 8);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, Descricao, 20);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TotalizadorTEF, 72);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, EmitirCNFVinculado, 88);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoPagamento, 89);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoTEF, 90);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoConsultaCheque, 91);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, UtilizarNoECF, 92);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoContaAdminSacado, 93);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, Reservado94, 94);

VQQH_TAMANHO(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, 16);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, PercentualParcela, 0);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, QuantDias, 8);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, Reservado12, 12);

VQQH_TAMANHO(REG_VQQH_CONDICAO_PAGTO_V01, 100);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, PercentualDescAcresc, 0);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, PonteiroCondicaoPagto, 8);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, DataValidade, 12);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, QuantidadeParcela, 16);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Codigo, 20);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Nome, 32);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoVistaPrazo, 64);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoDescAcresc, 65);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, AbaterEntrada, 66);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoAcrescimo, 67);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoJuros, 68);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoAmortizacao, 69);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, PossuiEntrada, 70);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Reservado71, 71);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, ListaParcela, 88);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Reservado96, 96);

VQQH_TAMANHO(REG_VQQH_MENSAGEM_V01, 520);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, PonteiroMensagem, 0);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, CodigoMensagem, 4);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, TextoMensagem, 16);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, Reservado518, 518);

VQQH_TAMANHO(REG_VQQH_FILTRO_TABELA_PRECO_V03, 32);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, PonteiroTabelaPreco, 0);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, CodigoTabelaPreco, 4);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, TipoProdutoServico, 16);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, LerItensTabelaPreco, 17);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, Reservado18, 18);

VQQH_TAMANHO(REG_VQQH_TABELA_PRECO_ITEM_V03, 48);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PrecoVenda, 0);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, DescontoMaximo, 8);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroProdutoServico, 16);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroItemGrade1, 20);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroItemGrade2, 22);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroItemGrade3, 24);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, Reservado26, 26);

VQQH_TAMANHO(REG_VQQH_TABELA_PRECO_V03, 104);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, PonteiroTabelaPreco, 0);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, DataValidadeLimite, 4);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, QuantidadeItens, 8);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, CodigoTabelaPreco, 12);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, NomeTabelaPreco, 24);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, TipoProdutoServico, 76);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, ConsiderarIPI, 77);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, Excluido, 78);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, Reservado79, 79);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, ListaItemTabelaPreco, 96);

VQQH_TAMANHO(REG_VQQH_UNIDADE_MEDIDA_V01, 64);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, PonteiroUnidadeMedida, 0);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, Codigo, 4);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, Descricao, 16);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, CasasDecimais, 58);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, TipoProdutoServico, 59);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, Reservado60, 60);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, 80);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, PonteiroItemGrade1, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, PonteiroItemGrade2, 2);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, PonteiroItemGrade3, 4);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, ReferenciaGrade, 6);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, CodigoBarras, 22);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, CodigoGTIN, 38);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, Reservado54, 54);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, 72);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, AliquotaICMS, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, AliquotaICMSST, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PercentualReducaoBC, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroFilial, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroEstado, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, SiglaUF, 32);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, CodigoSituacaoTributaria, 36);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, CodigoCSOSN, 40);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroSitTributaria, 44);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroCSOSN, 45);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, SituacaoTributaria, 46);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, Reservado47, 47);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, 40);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, AliquotaISS, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, PonteiroMunicipio, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, Reservado12, 12);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, 56);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, AliquotaValorIPI, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, PercentualReducaoBCIPI, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, PonteiroFilial, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, DataValidadeReducaoBCIPI, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, TipoIPI, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, ImunidadeIsencaoNaoTributadaIPI, 25);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, SuspensaoOuAliquotaZeroIPI, 26);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, CodigoPeriodoApuracaoIPI, 27);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, CodigoTributacaoSaidaIPI, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, Reservado32, 32);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, 64);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, FatorIncidencia, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, AliquotaDiferenciada, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, Aliquota, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, PonteiroFilial, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, CST, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, CSTDiferenciada, 30);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, DataInicioVigencia, 32);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, DataFinalVigencia, 34);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, Reservado36, 36);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, 48);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, Quantidade, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroFilial, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroProdutoComposicao, 12);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroComposicaoItemGrade1, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroComposicaoItemGrade2, 18);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroComposicaoItemGrade3, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, Reservado22, 22);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, 56);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, TotalAproximadoTributos, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, PonteiroFilial, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, PonteiroContaContabilSPED, 12);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, PonteiroNaturezaReceita, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, CodigoTipoItem, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, TotalAproximadoTributosEmValor, 22);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, Reservado23, 23);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, 44);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoFilial, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoCategoria1, 4);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoCategoria2, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoCategoria3, 12);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, UtilizaBalancaVenda, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, Reservado17, 17);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_V05, 312);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ValorUnitario, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, DescontoSugerido, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroProdutoServico, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroUnidadeMedida, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoServicoLei116, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeComposicao, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeICMS, 32);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeISS, 36);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeIPI, 40);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadePIS, 44);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeCOFINS, 48);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeGrade, 52);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeInfoFiscal, 56);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeInfoExtra, 60);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, TamanhoNomeProdutoServico, 62);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoTIPI, 64);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroGrade1, 66);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroGrade2, 68);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroGrade3, 70);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoProdutoServico, 72);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, RefereciaProdutoServico, 88);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoBarrasProdutoServico, 104);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoGTIN, 120);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoNCM, 136);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, TipoProdutoServico, 154);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CasasDecimaisValorUnitario, 155);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, IndicadorPPT, 156);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, IndicadorIAT, 157);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, EhKitProduto, 158);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, Inativo, 159);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoExImpostoImportacao, 160);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, Reservado164, 164);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, NomeProdutoServico, 228);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaGrade, 236);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaICMS, 244);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaISS, 252);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaIPI, 260);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaPIS, 268);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaCOFINS, 276);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaComposicao, 284);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaInfoFiscal, 292);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaInfoExtra, 300);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, Reservado308, 308);

VQQH_TAMANHO(REG_VQQH_PRODUTO_GRADE_ITEM_V01, 64);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, PonteiroItemGrade, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, CodigoItemGrade, 2);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, DescricaoItemGrade, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, Excluido, 60);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, Reservado61, 61);

VQQH_TAMANHO(REG_VQQH_PRODUTO_GRADE_V01, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, PonteiroGrade, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, QuantidadeItem, 2);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, Excluido, 4);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, Reservado5, 5);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, ListaItem, 8);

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
