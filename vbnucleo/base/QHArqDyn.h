#pragma once
// The companion file of variable-length texts ("ZV" signature, then records of
// a 16-bit little-endian length and that many bytes), addressed by the byte
// position of a record's length field; position 0 means no record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/ArquivoPosix.h"
#include "vbnucleo/base/CodigosErroArquivo.h"

class CQHArqDyn {
public:
    static constexpr char kAssinatura[2] = {'Z', 'V'};
    static constexpr size_t kTamanhoMaximoRegistro = 0xFFFF;

    CQHArqDyn() = default;
    virtual ~CQHArqDyn();
    CQHArqDyn(const CQHArqDyn&) = delete;
    CQHArqDyn& operator=(const CQHArqDyn&) = delete;

    // Opens with the class library's open flags (ArquivoPosix::mode*/share*).
    // With modeCreate or modeNoTruncate the signature is written at the start.
    // Otherwise the file must begin with the signature: a file that does not
    // is left as it is and gives 16144 (an empty file opened for writing just
    // receives the signature, since nothing can be lost).
    int Abre(const std::string& caminho, uint32_t flags);
    // Creates the file with its signature when missing, then Abre.
    int AbreCriando(const std::string& caminho, uint32_t flags);
    // 0 (also when not open); 1 when the descriptor had been closed beneath us.
    int Fecha();
    // Writes this object's writes through to the disk; nothing to do when
    // it wrote nothing since it opened or last flushed.
    int Flush();
    // As CQHArqEx: the open file while it holds writes not yet flushed.
    ArquivoPosix* ArquivoPendente() { return arquivo_.Aberto() && pendente_ ? &arquivo_ : nullptr; }
    void DescargaFeita() { pendente_ = false; }
    bool EstaAberto() const { return arquivo_.Aberto(); }
    ArquivoPosix* ArquivoAberto() { return arquivo_.Aberto() ? &arquivo_ : nullptr; }

    // Length stored at posicao; 0 when two bytes cannot be read there.
    uint16_t LeTamanhoRegistro(int64_t posicao);
    // 16021 at or past the end (or a record the end cuts short); 16012 when
    // the record is longer than the buffer.
    int LeRegistro(int64_t posicao, void* buffer, size_t tamanhoBuffer);
    // *posicao 0 appends and returns the new position; else the record there
    // is overwritten in place when the new data fit, or the data are
    // appended and *posicao moves. 16012 for a position past the end or data
    // longer than 65535 bytes.
    int GravaRegistro(int64_t* posicao, const void* dados, size_t tamanho);
    // An empty text writes nothing and sets *posicao to 0.
    int GravaTexto(const std::string& texto, int64_t* posicao);
    // 16012 when there is no record at posicao; the text ends at the first
    // zero byte.
    int LeTexto(std::string* texto, int64_t posicao);

private:
    int Anexa(int64_t* posicao, const void* dados, uint16_t tamanho);
    int Grava(int64_t posicao, const void* dados, uint16_t tamanho);

    ArquivoPosix arquivo_;
    bool pendente_ = false;
};

// The form the file buffers hold; it adds nothing.
class CQHArqDynEx : public CQHArqDyn {};
