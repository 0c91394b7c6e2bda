#pragma once
// The error numbers the emulated printer leaves for GetCodigoUltimoErro: the
// system's own message numbers where its callers name the situation, the
// emulator's range 9001-9099 elsewhere (listed in README.md).

#include <cstdint>

namespace ErroECF {
inline constexpr uint32_t Nenhum = 0;
inline constexpr uint32_t ReducaoZPendente = 40;
inline constexpr uint32_t DiaReduzido = 45;
inline constexpr uint32_t DiaNaoAberto = 46;
inline constexpr uint32_t DiaJaAberto = 47;
inline constexpr uint32_t SemPapel = 79;
inline constexpr uint32_t CupomAberto = 180;
inline constexpr uint32_t CupomAbertoReducaoZ = 259;
inline constexpr uint32_t CupomAbertoSuprimento = 263;
inline constexpr uint32_t CupomAbertoSangria = 277;

inline constexpr uint32_t ImpressoraDesligada = 9001;
inline constexpr uint32_t NaoInstanciada = 9002;
inline constexpr uint32_t NaoConfigurada = 9003;
inline constexpr uint32_t CupomNaoAberto = 9004;
inline constexpr uint32_t AliquotaNaoProgramada = 9006;
inline constexpr uint32_t ItemInvalido = 9007;
inline constexpr uint32_t NumeroItemInvalido = 9008;
inline constexpr uint32_t PagamentoInsuficiente = 9009;
inline constexpr uint32_t FormaNaoProgramada = 9010;
inline constexpr uint32_t DescontoInvalido = 9011;
inline constexpr uint32_t CupomEmPagamento = 9013;
inline constexpr uint32_t SemCupomParaCancelar = 9014;
inline constexpr uint32_t VinculadoNaoPermitido = 9015;
inline constexpr uint32_t DocumentoNaoAberto = 9016;
inline constexpr uint32_t RelatorioNaoProgramado = 9017;
inline constexpr uint32_t ProgramacaoRecusada = 9018;
inline constexpr uint32_t TabelaCheia = 9019;
inline constexpr uint32_t ValorInvalido = 9020;
inline constexpr uint32_t HorarioVeraoRecusado = 9021;
inline constexpr uint32_t FalhaGravacaoEstado = 9022;
inline constexpr uint32_t EstadoCorrompido = 9023;
inline constexpr uint32_t SemReducaoZ = 9025;
inline constexpr uint32_t DocumentoAberto = 9026;
inline constexpr uint32_t FalhaArquivo = 9027;
inline constexpr uint32_t CupomSemItens = 9028;
inline constexpr uint32_t FalhaConfiguracao = 9029;
// The last coupon is followed by a document other than its own vouchers.
inline constexpr uint32_t CancelamentoNaoPermitido = 9032;
}  // namespace ErroECF
