/*
 * Turns a totaliser record into the code text of the tax-authority files. GetCodigoTotalizador
 * picks the format from the kind: a fixed word, a prefix with the sequence, or sequence, letter
 * and rate. The two helpers build the variable forms and read nothing from the record themselves;
 * the method passes them the sequence and rate.
 */
#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"

#include <cstdio>

CQHDadosMapaResumoTotalizador::~CQHDadosMapaResumoTotalizador() = default;

namespace {

// "%02dT%04d": sequence, letter, rate in hundredths of a percent. The rate's
// ten-thousandths divided by 100 drop the rest (18 % gives 1800).
std::string CodigoAliquota(unsigned sequencia, char letra, const CY& aliquota) {
    // The longest result, ten digits, the letter and a signed 64-bit number, still fits in 48
    // bytes.
    char texto[48];
    std::snprintf(texto, sizeof texto, "%02u%c%04lld", sequencia, letra,
                  static_cast<long long>(aliquota.int64 / 100));
    return texto;
}

std::string CodigoSequencia(const char* prefixo, unsigned sequencia) {
    // Two prefix letters, ten digits and the terminator need 13 bytes.
    char texto[16];
    std::snprintf(texto, sizeof texto, "%s%u", prefixo, sequencia);
    return texto;
}

}  // namespace

std::string CQHDadosMapaResumoTotalizador::GetCodigoTotalizador() const {
    // Widened from uint8_t to unsigned to match the %u of the helpers; 255 would print three
    // digits, since %02u sets a minimum width.
    const unsigned sequencia = GetSequencia();
    switch (GetTipo()) {
        case kOperacaoNaoFiscal:
            return "OPNF";
        case kDescontoNaoFiscal:
            return "DO";
        case kAcrescimoNaoFiscal:
            return "AO";
        case kCancelamentoNaoFiscal:
            return "Can-O";
        case kAliquotaICMS:
            return CodigoAliquota(sequencia, 'T', GetAliquota());
        case kIsencaoICMS:
            return CodigoSequencia("I", sequencia);
        case kNaoIncidenciaICMS:
            return CodigoSequencia("N", sequencia);
        case kSubstituicaoICMS:
            return CodigoSequencia("F", sequencia);
        case kDescontoICMS:
            return "DT";
        case kAcrescimoICMS:
            return "AT";
        case kCancelamentoICMS:
            return "Can-T";
        case kAliquotaISSQN:
            return CodigoAliquota(sequencia, 'S', GetAliquota());
        case kIsencaoISSQN:
            return CodigoSequencia("IS", sequencia);
        case kNaoIncidenciaISSQN:
            return CodigoSequencia("NS", sequencia);
        case kSubstituicaoISSQN:
            return CodigoSequencia("FS", sequencia);
        case kDescontoISSQN:
            return "DS";
        case kAcrescimoISSQN:
            return "AS";
        case kCancelamentoISSQN:
            return "Can-S";
        // Kinds 0, 1 and 20 end here, so a caller must expect an empty code.
        default:
            return "";
    }
}
