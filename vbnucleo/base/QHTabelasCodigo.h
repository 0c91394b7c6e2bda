#pragma once
// Code-to-text tables of the stored codes, and the PAF-ECF developer's
// identification (configuration of the build). Every function is stateless;
// a code a table does not know gives an empty text.

#include <cstdint>
#include <string>
#include <vector>

// Record codes.
std::string GetNomeEventoECF(int16_t codigo);
std::string GetNomeTipoPagamento(uint8_t tipo);
std::string GetNomeOrigemDocumento(uint8_t origem);
std::string GetNomeMovimentoCaixa(uint8_t movimento);
std::string GetNomeSituacaoCupom(uint8_t situacao);
std::string GetNomeSituacaoItem(uint8_t situacao);
std::string GetNomeTotalizadorECF(uint8_t totalizador);
std::string GetNomeTipoTransacaoTEF(uint8_t tipo);
std::string GetNomeTipoParcelamentoTEF(uint8_t tipo);
std::string GetNomeSituacaoTransacaoTEF(uint8_t situacao);
std::string GetNomeModoReducao(uint8_t modo);
std::string GetNomeModoGeracao(uint8_t modo);

// Letter codes: a character code in, a text out.
std::string GetCodigoProdutoServico(char tipo);
std::string GetNomeProdutoServico(char tipo);
std::string GetIndicadorProducao(char indicador);
std::string GetIndicadorArredondamento(char indicador);
std::string GetCodigoTipoPessoa(char tipo);
std::string GetCodigoTipoParcela(uint8_t tipo);
std::string GetTextoCaractere(char caractere);

// Line prefix of the integrity-check report by message kind (0 to 3).
std::string GetPrefixoTipoMensagem(uint8_t tipo);

// PAF-ECF identification of the developer and the program.
std::string GetCNPJDesenvolvedor();  // "00.000.000/0000-00"
std::string GetIEDesenvolvedor();
std::string GetIMDesenvolvedor();
std::string GetRazaoSocialDesenvolvedor();
std::string GetEnderecoDesenvolvedor();
std::string GetBairroDesenvolvedor();
std::string GetCEPDesenvolvedor();  // "00000-000"
std::string GetCidadeDesenvolvedor();
std::string GetUFDesenvolvedor();
std::string GetTelefoneDesenvolvedor();
std::string GetFaxDesenvolvedor();
std::string GetEmailDesenvolvedor();
std::string GetResponsavelDesenvolvedor();
std::string GetNomePAF();
std::string GetVersaoPAF();            // "%i.%i.%i"
std::string GetVersaoRequisitosPAF();  // "NN.NN"
std::string GetNomeArquivoIdentificacao();
std::string GetNumeroLaudo();  // 10 characters

// The files whose MD5 the PAF identification lists, in their fixed order;
// the list is emptied first.
void GetListaArquivosPAF(std::vector<std::string>& lista);
