#pragma once
// The signed fiscal files take their name only once signed: the content is
// signed from memory, goes with its EAD line to a staging file beside the
// target and is then renamed over the target. A failed write or signature
// leaves the previous file as it was and no staging file behind; what a
// write killed before its rename left (the staging file, or the temporary
// of the staging file's own write) the next write of that file removes.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// False when the staging file cannot be written, signed or renamed;
// MotivoFalhaAssinado says why.
bool GravaArquivoAssinado(const std::string& caminho, const std::string& conteudo);
// The same with the content given as parts written one after another.
// `escrito`, when given, runs once the parts are written: the caller may
// free them there.
bool GravaArquivoAssinado(const std::string& caminho, std::span<const std::string_view> partes,
                          const std::function<void()>& escrito = {});
// The groups' lines in order, each followed by `fim`, written and signed as
// above. The lines are freed (their blocks handed back to the system) once
// written; the groups are empty afterwards.
bool GravaLinhasAssinadas(const std::string& caminho,
                          std::span<std::vector<std::string>* const> grupos,
                          const std::string& fim);

// Why the calling thread's last failed signed write failed: the signer's
// reason (no signing key, say) or the system's error text; for the message
// its caller shows.
const std::string& MotivoFalhaAssinado();

// Removes from pasta what signed writes killed before their rename left for
// every target whose name doTipo claims (a kind of file named by its date,
// say), when last changed before inicioNs (restosgravacao::InicioExecucao at
// the run's start): a run still writing elsewhere keeps its own.
void RemovePreparosAssinadosAbandonados(const std::string& pasta,
                                        const std::function<bool(std::string_view alvo)>& doTipo,
                                        int64_t inicioNs);
